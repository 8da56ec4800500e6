#include "russian_locale.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt 6 asks for the file views' type names ("Folder", "Drive") under a context of its own,
// which the Russian catalogue does not have yet; it holds the same words under the file
// dialog's context, where Qt 5 asked for them.
class FileTypeNames : public QTranslator {
public:
  explicit FileTypeNames(const QTranslator &catalogue) : catalogue_(catalogue) {}
  QString translate(const char *context, const char *sourceText, const char *disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return catalogue_.translate("QFileDialog", sourceText, disambiguation, n);
  }
  bool isEmpty() const override { return false; }

private:
  const QTranslator &catalogue_;
};

} // namespace

RussianLocale::RussianLocale() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  // qtbase holds the dialogs' texts; the web engine's own texts show in its context menus.
  if (const QTranslator *catalogue = load("qtbase"))
    translators_.push_back(std::make_unique<FileTypeNames>(*catalogue));
  load("qtwebengine");
  for (const auto &translator : translators_) QCoreApplication::installTranslator(translator.get());
}

const QTranslator *RussianLocale::load(const char *module) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(), QString::fromLatin1(module), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  translators_.push_back(std::move(translator));
  return translators_.back().get();
}
