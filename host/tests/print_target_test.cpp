/*
 * Checks the two ends of printing through the lp command: the argument list built from a print
 * target, and the Russian message built from the way lp failed. Both are tables of cases run by
 * parameterized tests, and no printer or lp process is involved.
 */
#include "print_target.hpp"

#include <gtest/gtest.h>

namespace {

struct LpCase {
  const char *name;
  PrintTarget target;
  QStringList args;
};

// An empty printer name leaves out "-d", so lp picks its default. "--" ends the options, so the
// file's path cannot be read as one. A copy count of 0 becomes 1.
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

// The case name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in its table.
INSTANTIATE_TEST_SUITE_P(Cases, LpArguments, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

struct FailureCase {
  const char *name;
  // Holds the kind of failure, the exit code and the text received, in that order.
  LpFailure failure;
  const char *text;
};

using Kind = LpFailure::Kind;

// Known phrases in lp's text choose the sentence, and other refusals get a general one. The
// received text follows in brackets, with its line breaks joined and the folder before "lp:"
// removed: "/usr/bin/lp: Forbidden" ends as "(lp: Forbidden)". When that text is blank, as in "
// \n", a refusal names the exit code instead, here 3, and no empty brackets appear.
const FailureCase failureCases[] = {
    {"printer_not_accepting_jobs",
     {Kind::Refused, 1, "/usr/bin/lp: Destination \"Bogus\" is not accepting jobs.\n"},
     "принтер не принимает задания. (lp: Destination \"Bogus\" is not accepting jobs.)"},
    {"unknown_printer",
     {Kind::Refused, 1, "/usr/bin/lp: The printer or class does not exist."},
     "такого принтера нет в системе печати. (lp: The printer or class does not exist.)"},
    {"no_default_printer",
     {Kind::Refused, 1, "lp: Error - no default destination available."},
     "в системе не выбран принтер по умолчанию. (lp: Error - no default destination "
     "available.)"},
    {"print_service_down",
     {Kind::Refused, 1, "/usr/local/bin/lp: Error - Scheduler not responding."},
     "служба печати не отвечает. (lp: Error - Scheduler not responding.)"},
    {"no_permission",
     {Kind::Refused, 1, "/usr/bin/lp: Forbidden"},
     "нет прав печатать на этом принтере. (lp: Forbidden)"},
    // Several lines of lp's own become one; a path inside its message stays.
    {"other_refusal_on_two_lines",
     {Kind::Refused, 1, "/usr/bin/lp: Error - unable to access \"/tmp/a.pdf\"\n  - Bad file\n"},
     "система печати не приняла задание. (lp: Error - unable to access \"/tmp/a.pdf\" - Bad "
     "file)"},
    {"refusal_without_text",
     {Kind::Refused, 3, " \n"},
     "система печати не приняла задание: lp завершилась с кодом 3."},
    {"lp_missing",
     {Kind::NotStarted, 0, "execvp: No such file or directory"},
     "программа печати lp не запускается. (execvp: No such file or directory)"},
    {"lp_crashed", {Kind::Crashed, 0, ""}, "программа печати lp аварийно завершилась."},
};

class LpFailureText : public testing::TestWithParam<FailureCase> {};

// The whole message is compared, so a change in wording, spacing or punctuation must be made in
// the table too.
TEST_P(LpFailureText, SaysWhyInWordsThenTheSystemsTextWithoutThePath) {
  EXPECT_EQ(lpFailureText(GetParam().failure), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, LpFailureText, testing::ValuesIn(failureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
