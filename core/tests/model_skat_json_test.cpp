/*
 * Checks how a Skat passes to and from JSON: text is parsed to Json, read with get<Skat>(), then
 * compared as a struct or written back and compared as Json. Fields of the wrong type must read as
 * defaults instead of throwing.
 */
#include "tarvex/model/skat.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvex::Hole;
using tarvex::Json;
using tarvex::Skat;

const char *withHoles = R"({"id":2,"points":[{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":3}],)"
                        R"("color":"#5b9bd5","holes":[{"label":"b","points":[{"x":1,"y":0.5},)"
                        R"({"x":2,"y":0.5},{"x":2,"y":1}]}]})";

TEST(SkatJson, RoundTripsWithTheStoredFieldNamesAndOrder) {
  const Json stored = Json::parse(withHoles);
  const Skat skat = stored.get<Skat>();
  ASSERT_TRUE(skat.holes.has_value());
  EXPECT_EQ(skat.holes->at(0).label, "b");
  EXPECT_EQ(Json(skat), stored);
}

TEST(SkatJson, WritesNoHolesFieldWithoutOpenings) {
  // The list is set but empty, so a writer that tested only has_value() would still emit the
  // field.
  const Skat none{1, {{0, 0}, {1, 0}, {1, 1}}, "#d6a24c", std::vector<Hole>{}};
  EXPECT_FALSE(Json(none).contains("holes"));
  const Skat read = Json::parse(R"({"id":1,"points":[],"color":"#d6a24c","holes":[]})").get<Skat>();
  EXPECT_FALSE(read.holes.has_value());
}

TEST(SkatJson, ReadsADamagedRecordAsEmptyFields) {
  const Skat read = Json::parse(R"({"id":"x","points":5,"color":null,"holes":{}})").get<Skat>();
  EXPECT_EQ(read, Skat{});
  EXPECT_EQ(Json::array({1, 2}).get<Hole>(), Hole{});
}

TEST(SkatJson, ReadsOnlyAWholeNumberAsTheId) {
  // 1.5 has a fraction, 1e300 is whole but too large for an integer type, and "3" is a string.
  for (const char *id : {"1.5", "1e300", "-1e300", "\"3\""})
    EXPECT_EQ(Json::parse(std::string(R"({"id":)") + id + "}").get<Skat>().id, 0) << id;
  EXPECT_EQ(Json::parse(R"({"id":3.0})").get<Skat>().id, 3);
}

} // namespace
