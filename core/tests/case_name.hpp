#pragma once
// Names each case of a parameterised test after its `name` field, so a failure reads
// "Cases/DropDuplicatePoints.KeepsOneOfEachPoint/ring_closed_twice".
#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param> &info) const {
    return info.param.name;
  }
};
