#pragma once
#include <QTranslator>
#include <memory>
#include <vector>

// The interface speaks Russian, so Qt's own dialogs (files, folders, printing, questions)
// do too, whatever the user's system locale: Russian number and date formats by default and
// the Russian translations of Qt's texts.
class RussianLocale {
public:
  // After the application object, before anything shows; lives as long as it.
  RussianLocale();

private:
  // Loads a Qt module's Russian catalogue, installed later; null when there is none.
  const QTranslator *load(const char *module);

  std::vector<std::unique_ptr<QTranslator>> translators_;
};
