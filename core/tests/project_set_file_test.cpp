/*
 * Feeds stored JSON to setFromFile and readProject and compares the cleaned record that comes back
 * with an expected one. Cases are tables of raw JSON text in which short marks stand for a
 * repeated outline or material; expand swaps the marks for real JSON before parsing. The set tests
 * cover outlines, renumbered ids, layout states and materials, and the project tests what
 * surrounds the sets: both document versions, the active set, notes on materials left out and the
 * order's requisites. The tests share no changing state, so their order does not matter.
 */
#include "tarvex/project/set_file.hpp"

#include "case_name.hpp"
#include "layout_materials.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvex::Json;

const std::string square = R"([{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":3},{"x":0,"y":3}])";

// A stored material record in file form, with some of its fields changed; "$M" in a case
// stands for a sound one.
std::string materialJson(const std::string &groupKey, const Json &changes = Json::object()) {
  // Defaults come first and the changes overwrite them key by key, so a case alters one field,
  // such as waveLength, and the rest stay at the group's defaults.
  Json params = fixtures::groupDefaults(groupKey);
  params.update(changes);
  return Json{{"params", params}, {"groupKey", groupKey}, {"groupLabel", "Группа"}}.dump();
}

// Replaces the marks in the order listed. A mark that begins another must come after it: were $SQ
// handled before $SQP, "[$SQP]" would become the square with a stray P behind it and fail to
// parse; $TILE follows $TILE_CM and $TILE_35 for the same reason. Each search starts again from
// the beginning, so a value containing its own mark would loop forever.
std::string expand(std::string text) {
  for (const auto &[mark, value] :
       {std::pair<std::string, std::string>{"$SQP", "{\"points\":" + square + "}"},
        {"$SQ", square},
        {"$M", materialJson("profnastil")},
        {"$TILE_CM", materialJson("metallocherepitsa", {{"waveLength", 0.01}})},
        {"$TILE_35", materialJson("metallocherepitsa", {{"waveLength", 35}})},
        {"$FINE_ROUNDING", materialJson("profnastil", {{"rounding", 5e-324}})},
        {"$TILE", materialJson("metallocherepitsa")}})
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
      text.replace(at, mark.size(), value);
  return text;
}

// Both JSON texts pass through expand. Only the named field is compared, so a row proves nothing
// about other fields of the set, even when its name mentions them.
struct SetCase {
  const char *name;
  const char *stored;
  const char *field; // the field of the set record to compare
  const char *expected;
};

class SetFromFile : public testing::TestWithParam<SetCase> {};

TEST_P(SetFromFile, KeepsOnlyWhatIsSound) {
  const Json set = tarvex::setFromFile(Json::parse(expand(GetParam().stored)));
  // Numbers compare by value, so an expected 4 matches 4.0 in the result. A missing field makes at
  // throw, which fails the case.
  EXPECT_EQ(set.at(GetParam().field), Json::parse(expand(GetParam().expected)))
      << GetParam().name << ": " << set.dump();
}

// Coordinates are read leniently: null, "" and [0] give 0, "0x4" gives 4 and "3e0" gives 3, while
// "a" and "Infinity" drop the slope. 100000 is still within the bound, 100001 is not. Ids count
// the slopes kept, so the fourth becomes 1 when the first three fall. A refused colour takes the
// palette entry of the slope's place. Openings labelled "<b>", "a" and "B" become b, c and d; the
// "c" stored last is free because its opening, with an x of 1e6, is dropped.
INSTANTIATE_TEST_SUITE_P(
    Slopes, SetFromFile,
    testing::Values(
        SetCase{"not_an_object", "42", "polygons", "[]"},
        SetCase{"coordinates_as_text_null_and_empty",
                R"({"polygons":[{"id":1,"points":[{"x":"0","y":null},{"x":" 4 ","y":""},
                   {"x":"0x4","y":"3"},{"x":[0],"y":"3e0"}],"color":"#aabbcc"}]})",
                "polygons",
                R"([{"id":1,"points":[{"x":0,"y":0},{"x":4,"y":0},{"x":4,"y":3},{"x":0,"y":3}],
                   "color":"#aabbcc"}])"},
        SetCase{"two_points_collinear_and_text_dropped",
                R"({"polygons":[{"points":[{"x":0,"y":0},{"x":1,"y":1}]},
                   {"points":[{"x":0,"y":0},{"x":1,"y":1},{"x":2,"y":2}]},
                   {"points":[{"x":"a","y":0},{"x":1,"y":0},{"x":1,"y":1}]},
                   {"points":$SQ}]})",
                "polygons", R"([{"id":1,"points":$SQ,"color":"#d6a24c"}])"},
        SetCase{"coordinate_beyond_the_bound_drops_the_slope",
                R"({"polygons":[{"points":[{"x":0,"y":0},{"x":100001,"y":0},{"x":0,"y":3}]},
                   {"points":[{"x":0,"y":0},{"x":100000,"y":0},{"x":0,"y":3}]}]})",
                "polygons",
                R"([{"id":1,"points":[{"x":0,"y":0},{"x":100000,"y":0},{"x":0,"y":3}],
                   "color":"#d6a24c"}])"},
        SetCase{"infinite_text_coordinate_drops_the_slope",
                R"({"polygons":[{"points":[{"x":"Infinity","y":0},{"x":1,"y":0},{"x":0,"y":3}]}]})",
                "polygons", "[]"},
        SetCase{"colour_with_markup_takes_the_palette",
                R"({"polygons":[{"points":$SQ,"color":"red\"><img src=x onerror=alert(1)>"},
                   {"points":$SQ,"color":"#12345g"},{"points":$SQ,"color":"#ABCDEF"}]})",
                "polygons",
                R"([{"id":1,"points":$SQ,"color":"#d6a24c"},{"id":2,"points":$SQ,"color":"#5b9bd5"},
                   {"id":3,"points":$SQ,"color":"#ABCDEF"}])"},
        SetCase{"opening_labels_checked",
                R"({"polygons":[{"points":[{"x":0,"y":0},{"x":9,"y":0},{"x":9,"y":9},{"x":0,"y":9}],
                   "holes":[{"label":"<b>","points":[{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2}]},
                   {"label":"a","points":[{"x":3,"y":1},{"x":4,"y":1},{"x":4,"y":2}]},
                   {"label":"ab","points":[{"x":5,"y":1},{"x":6,"y":1},{"x":6,"y":2}]},
                   {"label":"B","points":[{"x":7,"y":1},{"x":8,"y":1},{"x":8,"y":2}]},
                   {"label":"c","points":[{"x":1,"y":5},{"x":2,"y":5},{"x":1e6,"y":6}]}]}]})",
                "polygons",
                R"([{"id":1,"points":[{"x":0,"y":0},{"x":9,"y":0},{"x":9,"y":9},{"x":0,"y":9}],
                   "color":"#d6a24c","holes":[
                   {"label":"b","points":[{"x":1,"y":1},{"x":2,"y":1},{"x":2,"y":2}]},
                   {"label":"c","points":[{"x":3,"y":1},{"x":4,"y":1},{"x":4,"y":2}]},
                   {"label":"ab","points":[{"x":5,"y":1},{"x":6,"y":1},{"x":6,"y":2}]},
                   {"label":"d","points":[{"x":7,"y":1},{"x":8,"y":1},{"x":8,"y":2}]}]}])"}),
    CaseName{});

// Marks and states follow a slope to its new id. Of ids 5, 9 and 12, slope 5 has no points and
// falls, so 9 becomes 1 and 12 becomes 2; state "12" moves to "2", "9abc" counts as 9 and moves to
// "1", and "5" and "x" are dropped. When two slopes share id 7 the later one gets the mark, so
// [7,8,7,8] over ids 7, 7, 8 gives [2,3]. Keys sort as numbers, since text order would put "10"
// before "2".
INSTANTIATE_TEST_SUITE_P(
    Marks, SetFromFile,
    testing::Values(
        SetCase{"duplicate_ids_last_wins",
                R"({"material":$M,"polygons":[{"id":7,"points":$SQ},{"id":7,"points":$SQ}],
                   "computed":[7],"layoutState":{"7":{"gdx":1}}})",
                "computed", "[2]"},
        SetCase{"ids_renumbered_with_marks_and_states",
                R"({"material":$M,"polygons":[{"id":5,"points":[]},{"id":9,"points":$SQ},
                   {"id":12,"points":$SQ}],"computed":[12,"9",5,9],
                   "layoutState":{"12":{"gdx":"2"},"9abc":{"gdy":true},"5":{"gdx":1},"x":{}}})",
                "layoutState",
                R"({"1":{"direction":null,"mods":{},"gdx":0,"gdy":1,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null},
                   "2":{"direction":null,"mods":{},"gdx":2,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null}})"},
        SetCase{
            "computed_without_material_dropped_states_kept",
            R"({"polygons":[{"points":$SQ}],"computed":[1],"layoutState":{"1":{"orient":"h"}}})",
            "layoutState",
            R"({"1":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":"h"}})"},
        SetCase{"each_computed_id_once",
                R"({"material":$M,"polygons":[{"id":7,"points":$SQ},{"id":7,"points":$SQ},
                   {"id":8,"points":$SQ}],"computed":[7,8,7,8]})",
                "computed", "[2,3]"},
        // A key's leading digits name a slope only when they are the whole number it begins
        // with: "1e308" is no slope 1.
        SetCase{"layout_keys_that_spell_other_numbers",
                R"({"polygons":[$SQP,$SQP],"layoutState":{"1e308":{"gdx":1},"1.5":{"gdx":1},
                   "2abc":{"gdx":2}}})",
                "layoutState",
                R"({"2":{"direction":null,"mods":{},"gdx":2,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null}})"},
        SetCase{"computed_text_entries_ignored",
                R"({"material":$M,"polygons":[{"points":$SQ},{"points":$SQ}],"computed":["1",2]})",
                "computed", "[2]"},
        SetCase{"layout_keys_ordered_as_numbers",
                R"({"polygons":[$SQP,$SQP,$SQP,$SQP,$SQP,$SQP,$SQP,$SQP,$SQP,$SQP],
                   "layoutState":{"10":{},"2":{}}})",
                "layoutState",
                R"({"2":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null},
                   "10":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null}})"}),
    CaseName{});

// A value that does not fit falls back alone and leaves its neighbours as they are: gdx "x" gives
// 0 and eave "abc" null, while rowHeight "2.5" is read as 2.5. The text "0" in staggerTier gives
// 1, not 0. The eave limit depends on the material: with $TILE, 0.34 stays and 0.35 is already
// null. Manual edits are cleaned by field, so s1 loses dBottom "1" and deleted "yes" but keeps
// dTop and split, while s2 and s3 have nothing left and vanish.
INSTANTIATE_TEST_SUITE_P(
    States, SetFromFile,
    testing::Values(
        SetCase{"odd_values_of_each_field",
                R"({"polygons":[{"points":$SQ}],"layoutState":{"1":{"direction":0,"mods":[],
                   "gdx":"x","gdy":"1e999","rowHeight":"2.5","eave":"abc","staggerTier":"0",
                   "orient":"H"}}})",
                "layoutState",
                R"({"1":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":2.5,"eave":null,
                   "staggerTier":1,"orient":null}})"},
        SetCase{"eave_and_row_height_bounded_by_the_material",
                R"({"material":$M,"polygons":[{"points":$SQ},{"points":$SQ},{"points":$SQ}],
                   "layoutState":{"1":{"eave":1e9,"rowHeight":-1},"2":{"eave":-3,"rowHeight":1e6},
                   "3":{"eave":0.3,"rowHeight":"8.0000001"}}})",
                "layoutState",
                R"({"1":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null},
                   "2":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null},
                   "3":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":8.0000001,"eave":0.3,
                   "staggerTier":0,"orient":null}})"},
        SetCase{"eave_limit_follows_the_wave",
                R"({"material":$TILE,"polygons":[{"points":$SQ},{"points":$SQ}],
                   "layoutState":{"1":{"eave":0.34},"2":{"eave":0.35}}})",
                "layoutState",
                R"({"1":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":0.34,
                   "staggerTier":0,"orient":null},
                   "2":{"direction":null,"mods":{},"gdx":0,"gdy":0,"rowHeight":null,"eave":null,
                   "staggerTier":0,"orient":null}})"},
        SetCase{"manual_edits_cleaned",
                R"({"polygons":[{"points":$SQ}],"layoutState":{"1":{"mods":{
                   "s1":{"dTop":0.5,"dBottom":"1","deleted":"yes","split":true},
                   "s2":{"dTop":null,"deleted":1},"s3":"text","s4":{"dBottom":-0.2,"deleted":true}}}}})",
                "layoutState",
                R"({"1":{"direction":null,"mods":{"s1":{"dTop":0.5,"split":true},
                   "s4":{"dBottom":-0.2,"deleted":true}},"gdx":0,"gdy":0,"rowHeight":null,
                   "eave":null,"staggerTier":0,"orient":null}})"}),
    CaseName{});

struct MaterialCase {
  const char *name;
  const char *material;
  bool kept;
};

class SetMaterial : public testing::TestWithParam<MaterialCase> {};

// A material that cannot be laid would make the layout screen hang or lay nonsense, so
// the set opens without it (and without computed marks), its layout states kept.
TEST_P(SetMaterial, KeepsOnlyALayableMaterialOfAKnownGroup) {
  // The material is spliced in as text before expand runs, so a row may hold $M itself. Slope 1
  // gets both a computed mark and a layout state, to show which of them a refused material takes
  // away.
  const Json stored = Json::parse(expand(R"({"material":)" + std::string(GetParam().material) +
                                         R"(,"polygons":[{"points":$SQ}],"computed":[1],
                                         "layoutState":{"1":{}}})"));
  const Json set = tarvex::setFromFile(stored);
  EXPECT_EQ(!set.at("material").is_null(), GetParam().kept) << set.dump();
  // The slope is sound in each case, so a missing mark can come only from the refused material.
  EXPECT_EQ(set.at("computed").size(), GetParam().kept ? 1u : 0u);
  EXPECT_EQ(set.at("groupKey") == "", !GetParam().kept);
  EXPECT_EQ(set.at("layoutState").size(), 1u);
}

// unknown_group has sizes above zero but a foreign group key; fails_validation has a known group
// but a usefulWidth of 0. The last three rows give no params record to check.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetMaterial,
    testing::Values(
        MaterialCase{"sound", "$M", true},
        MaterialCase{"unknown_group", R"({"params":{"name":"x","fullWidth":1,"usefulWidth":1,
                     "lmax":6,"lmin":0.5,"overlap":0.1},"groupKey":"glass","groupLabel":"x"})",
                     false},
        MaterialCase{"fails_validation", R"({"params":{"name":"x","fullWidth":1,"usefulWidth":0,
                     "lmax":6},"groupKey":"profnastil"})",
                     false},
        MaterialCase{"params_not_an_object", R"({"params":"x","groupKey":"profnastil"})", false},
        MaterialCase{"no_params", R"({"groupKey":"profnastil"})", false},
        MaterialCase{"null", "null", false}),
    CaseName{});

TEST(SetFromFile, NumbersFromOneAndSelectsTheFirst) {
  const Json set = tarvex::setFromFile(Json::parse(expand(R"({"polygons":[{"id":40,"points":$SQ},
    {"id":3,"points":$SQ}]})")));
  // Stored ids 40 and 3 become 1 and 2, so the next free id is 3 and not 41.
  EXPECT_EQ(set.at("nextId"), 3);
  EXPECT_EQ(set.at("selectedId"), 1);
  EXPECT_EQ(set.at("polygons")[1].at("id"), 2);
  // A null document gives a set without slopes, where a selected id of 1 would name nothing.
  EXPECT_TRUE(tarvex::setFromFile(Json()).at("selectedId").is_null());
}

struct ProjectCase {
  const char *name;
  const char *doc;
  int activeSet;
  std::size_t firstCount;
  std::size_t secondCount;
};

class ReadProject : public testing::TestWithParam<ProjectCase> {};

TEST_P(ReadProject, ReadsBothVersions) {
  const Json project =
      tarvex::readProject(Json::parse(expand(GetParam().doc)), tarvex::AppSettings{}, "2026-12-17");
  // A refused document comes back null, on which at would throw; stopping here names the case
  // instead.
  ASSERT_TRUE(project.is_object()) << GetParam().name;
  EXPECT_EQ(project.at("activeSet"), GetParam().activeSet);
  EXPECT_EQ(project.at("sets")[0].at("polygons").size(), GetParam().firstCount);
  // The second set is read even when the file holds one set or none, and operator[] on a constant
  // array does not check the index, so the reader has to fill the list up to two sets.
  EXPECT_EQ(project.at("sets")[1].at("polygons").size(), GetParam().secondCount);
}

// The number 1 chooses the second set, but the text "1" and the number 2 fall back to 0. When sets
// is missing, empty or not an array, the slopes at the top level become the first set and the
// second stays empty; an activeSet of 1 still holds there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadProject,
    testing::Values(
        ProjectCase{"second_version", R"({"format":"tarvex-project","version":2,"activeSet":1,
                    "sets":[{"polygons":[{"points":$SQ}]},{"polygons":[{"points":$SQ},{"points":$SQ}]}]})",
                    1, 1, 2},
        ProjectCase{"active_set_as_text", R"({"format":"tarvex-project","activeSet":"1",
                    "sets":[{},{"polygons":[{"points":$SQ}]}]})",
                    0, 0, 1},
        ProjectCase{"active_set_other_values", R"({"format":"tarvex-project","activeSet":2,
                    "sets":[{}]})",
                    0, 0, 0},
        ProjectCase{"first_version", R"({"format":"tarvex-project","polygons":[{"points":$SQ}],
                    "activeSet":1})",
                    1, 1, 0},
        ProjectCase{"empty_sets_read_as_first_version", R"({"format":"tarvex-project","sets":[],
                    "polygons":[{"points":$SQ}]})",
                    0, 1, 0},
        ProjectCase{"sets_not_an_array", R"({"format":"tarvex-project","sets":{"polygons":[]},
                    "polygons":[{"points":$SQ}]})",
                    0, 1, 0}),
    CaseName{});

struct LeftOutCase {
  const char *name;
  const char *doc;
  const char *materialsLeftOut;
};

class MaterialsLeftOut : public testing::TestWithParam<LeftOutCase> {};

// A set whose material is not taken opens as if none were chosen: the reader says which set
// and why, so the status line can tell the person.
TEST_P(MaterialsLeftOut, NameTheSetAndTheReason) {
  const Json project =
      tarvex::readProject(Json::parse(expand(GetParam().doc)), tarvex::AppSettings{}, "2026-12-17");
  ASSERT_TRUE(project.is_object());
  // The whole list is compared, so the order of the notes and the exact wording of the reasons are
  // fixed here: rewording a message means changing these rows. The expected text is parsed without
  // expand and cannot use marks.
  EXPECT_EQ(project.at("materialsLeftOut"), Json::parse(GetParam().materialsLeftOut));
  // Notes count sets from 1 and the array from 0, hence the subtraction.
  for (const auto &note : project.at("materialsLeftOut"))
    EXPECT_TRUE(project.at("sets")[note.at("set").get<int>() - 1].at("material").is_null());
}

// $TILE_CM has a wave of 0.01 m, under the least 0.10; $TILE_35 passes that bound with 35 and
// fails against Lmax. $FINE_ROUNDING holds the smallest positive double: above 0, so it does not
// count as no rounding, yet under 0.001. A file of the first version reports its material as set
// 1. Null params count as no material chosen and give no note, while params given as text do give
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialsLeftOut,
    testing::Values(
        LeftOutCase{"wave_of_a_centimetre",
                    R"({"format":"tarvex-project","sets":[{"material":$TILE_CM,
                    "polygons":[{"points":$SQ}]},{}]})",
                    R"([{"set":1,"reason":"Длина волны металлочерепицы — не менее 0.10 м."}])"},
        LeftOutCase{
            "wave_in_centimetres_in_the_second_set",
            R"({"format":"tarvex-project","sets":[{"material":$M},{"material":$TILE_35}]})",
            R"([{"set":2,"reason":"Длина волны металлочерепицы не может быть больше Lmax."}])"},
        LeftOutCase{
            "both_sets",
            R"({"format":"tarvex-project","sets":[{"material":$FINE_ROUNDING},
                    {"material":$TILE_CM}]})",
            R"([{"set":1,"reason":"Шаг округления длины листа — 0 (без округления) или не менее 0.001 м."},
                    {"set":2,"reason":"Длина волны металлочерепицы — не менее 0.10 м."}])"},
        LeftOutCase{
            "first_version",
            R"({"format":"tarvex-project","material":$TILE_CM,"polygons":[{"points":$SQ}]})",
            R"([{"set":1,"reason":"Длина волны металлочерепицы — не менее 0.10 м."}])"},
        LeftOutCase{"unknown_group",
                    R"({"format":"tarvex-project","sets":[{"material":{"params":{"fullWidth":1},
                    "groupKey":"glass"}}]})",
                    R"([{"set":1,"reason":"Неизвестная группа материала."}])"},
        LeftOutCase{"params_not_a_record",
                    R"({"format":"tarvex-project","sets":[{"material":{"params":"С-8",
                    "groupKey":"profnastil"}}]})",
                    R"([{"set":1,"reason":"Параметры материала не читаются."}])"},
        LeftOutCase{"sound_materials",
                    R"({"format":"tarvex-project","sets":[{"material":$M},{"material":$TILE}]})",
                    "[]"},
        LeftOutCase{"no_material_chosen",
                    R"({"format":"tarvex-project","sets":[{"material":null},
                    {"material":{"params":null,"groupKey":"profnastil"}}]})",
                    "[]"}),
    CaseName{});

TEST(ReadProject, RefusesOtherDocuments) {
  // In turn: another format name, the right record inside an array, null, no format at all, and
  // the right name wrapped in an array. A document is taken when it is an object whose format is
  // that very string.
  for (const char *doc : {R"({"format":"tarvex"})", R"([{"format":"tarvex-project"}])", "null",
                          R"({"sets":[]})", R"({"format":["tarvex-project"]})"})
    EXPECT_TRUE(tarvex::readProject(Json::parse(doc), {}, "2026-12-17").is_null()) << doc;
}

TEST(ReadProject, TakesRequisitesOrFreshOnes) {
  tarvex::AppSettings settings;
  settings.lastOrderNo = 8;
  // at gives a reference into a record that dies with the statement; the lambda's deduced return
  // type copies meta out first.
  const auto read = [&](const char *doc) {
    return tarvex::readProject(Json::parse(doc), settings, "2026-12-17").at("meta");
  };
  EXPECT_EQ(read(R"({"format":"tarvex-project","meta":{"orderNo":"17","orderDate":"2026-01-05"}})"),
            Json::parse(R"({"orderNo":17,"orderDate":"2026-01-05","customer":"","company":"",
                            "responsible":""})"));
  // Meta that is not a record gives a fresh number, 8 + 1 = 9, whereas the text "17" above was
  // read as 17.
  EXPECT_EQ(read(R"({"format":"tarvex-project","meta":"x"})").at("orderNo"), 9);
}

} // namespace
