// The name of a parameterised test over the scenarios: its index, then its name with every
// character but an ASCII letter or digit made '_', as GoogleTest's names must be.
#pragma once

#include <string>

struct ScenarioTestName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.name; *c != '\0'; ++c) {
      const bool plain =
          (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
      name += plain ? *c : '_';
    }
    return name;
  }
};
