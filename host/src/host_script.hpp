#pragma once
#include <QWebEngineScript>

// The script that puts window.tarvexHost on the main frame before the page's first script.
QWebEngineScript hostScript();

// The script that keeps every frame of the window from zooming the web view.
QWebEngineScript zoomGuardScript();

// A script that shows only the print sheet's run `run` of sheets of one orientation (all of
// them for -1) and gives the number of runs.
QString printRunScript(int run);
