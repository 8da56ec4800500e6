#include "print_target.hpp"

#include <gtest/gtest.h>

namespace {

struct LpCase {
  const char *name;
  PrintTarget target;
  QStringList args;
};

const LpCase cases[] = {
    {"named_printer", {{}, "Office", 2}, {"-d", "Office", "-n", "2", "--", "/tmp/job.pdf"}},
    {"default_printer", {{}, {}, 1}, {"-n", "1", "--", "/tmp/job.pdf"}},
    // A name with shell characters is one argument, never a command.
    {"name_with_shell_text",
     {{}, "a; rm -rf ~", 1},
     {"-d", "a; rm -rf ~", "-n", "1", "--", "/tmp/job.pdf"}},
    {"no_copies_means_one", {{}, "Office", 0}, {"-d", "Office", "-n", "1", "--", "/tmp/job.pdf"}},
};

class LpArguments : public testing::TestWithParam<LpCase> {};

TEST_P(LpArguments, NameThePrinterTheCopiesAndTheFile) {
  const auto &c = GetParam();
  EXPECT_EQ(lpArguments(c.target, "/tmp/job.pdf"), c.args);
}

INSTANTIATE_TEST_SUITE_P(Cases, LpArguments, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
