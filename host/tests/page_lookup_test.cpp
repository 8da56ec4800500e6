/*
 * Checks how a requested path is turned into the key of an embedded page and how a page's name
 * gives its content type. The lookup takes a predicate that says which keys exist, so a small set
 * replaces real resources here.
 */
#include "page_lookup.hpp"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const QSet<QString> embedded{"/index.html", "/third-party-licenses.html", "/docs/index.html"};
const auto isEmbedded = [](const QString &key) { return embedded.contains(key); };

struct LookupCase {
  const char *name;
  const char *path;
  const char *page;
};

// A path may match as it stands, with ".html" added or with "/index.html" added: "/docs" gives
// "/docs/index.html". With no match the main page is served.
const LookupCase cases[] = {
    {"exact_page", "/third-party-licenses.html", "/third-party-licenses.html"},
    {"without_its_extension", "/third-party-licenses", "/third-party-licenses.html"},
    {"folder_with_index", "/docs", "/docs/index.html"},
    {"unknown_path_gives_main_page", "/nothing/here.js", "/index.html"},
    {"root", "/", "/index.html"},
    {"empty_path", "", "/index.html"},
};

class ResolvePage : public testing::TestWithParam<LookupCase> {};

TEST_P(ResolvePage, FindsTheEmbeddedPage) {
  EXPECT_EQ(resolvePage(GetParam().path, isEmbedded), QString(GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolvePage, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ResolvePage, NothingWhenNoPageIsEmbedded) {
  // The main page is looked up too, so the fallback never names a page that is absent.
  EXPECT_EQ(resolvePage("/index.html", [](const QString &) { return false; }), std::nullopt);
}

TEST(PageType, NamesTheTypeTheWebEngineNeeds) {
  EXPECT_EQ(pageType("/index.html"), QByteArray("text/html"));
  // Web engines compile WebAssembly from a stream only when it arrives as application/wasm.
  EXPECT_EQ(pageType("/tarvex-core.wasm"), QByteArray("application/wasm"));
}

} // namespace
