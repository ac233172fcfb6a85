#pragma once
// Helpers that spell out runs of expected stage calls: numbered groups and Move-then-Draw
// pairs, so that a whole expected frame stays readable beside the stage's order.
#include <initializer_list>
#include <string>
#include <vector>

using NameList = std::vector<std::string>;

// "Zak9Shot", 1, 3 -> Zak9Shot1, Zak9Shot2, Zak9Shot3.
inline NameList Numbered(const std::string& prefix, int first, int last) {
  NameList names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Lettered groups: "Boss4Bombs", 'A', 'C' -> Boss4BombsA, Boss4BombsB, Boss4BombsC.
inline NameList Lettered(const std::string& prefix, char first, char last) {
  NameList names;
  for (char c = first; c <= last; ++c) names.push_back(prefix + c);
  return names;
}

// Move then Draw of each group, in order.
inline NameList MoveDraw(const NameList& groups) {
  NameList calls;
  for (const std::string& g : groups) {
    calls.push_back(g + "Move");
    calls.push_back(g + "Draw");
  }
  return calls;
}
inline NameList MoveDraw(std::initializer_list<std::string> groups) {
  return MoveDraw(NameList(groups));
}

// The given suffix on each name: Suffixed({"Zak9Shot1", ...}, "Fire").
inline NameList Suffixed(const NameList& names, const std::string& suffix) {
  NameList calls;
  for (const std::string& n : names) calls.push_back(n + suffix);
  return calls;
}

// Concatenation of runs.
inline NameList Join(std::initializer_list<NameList> parts) {
  NameList all;
  for (const NameList& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Runs that several stages share.
inline NameList NarrowKinds() {
  return {"DiverL", "DiverR", "GliderL", "GliderR", "SwooperL", "SwooperR"};
}
inline NameList LockableKinds() {  // the six narrow kinds, then Zak4A to Zak4D
  return Join({NarrowKinds(), Lettered("Zak4", 'A', 'D')});
}
inline NameList PresentThenPlayer() {
  return {"HudDraw", "TimeUpBannerDraw", "GameOverCheck", "elDraw::SetVSync", "elDraw::Flip"};
}
inline NameList AfterPresent() { return {"PlayerMove", "BombHitCheck", "ShotHitCheck"}; }
inline NameList BeamShipBeams() {
  return MoveDraw({"BeamShipABeam1", "BeamShipABeam2", "BeamShipBBeam1", "BeamShipBBeam2",
                   "BeamShipCBeam1", "BeamShipCBeam2"});
}
inline NameList HookVolleys() {
  return MoveDraw({"HookTopLShot1", "HookTopLShot2", "HookTopRShot1", "HookTopRShot2",
                   "HookLowLShot1", "HookLowLShot2", "HookLowRShot1", "HookLowRShot2"});
}
inline NameList Zak4Volleys() {
  return MoveDraw({"Zak4AShot1", "Zak4AShot2", "Zak4BShot1", "Zak4BShot2"});
}
inline NameList DiverGliderGroups3to5() {
  return MoveDraw(Join({Numbered("DiverLShot", 3, 5), Numbered("DiverRShot", 3, 5),
                        Numbered("GliderLShot", 3, 5), Numbered("GliderRShot", 3, 5)}));
}
inline NameList Zak51Shots() {
  return MoveDraw(Join({Numbered("Zak51AShot", 1, 5), Numbered("Zak51BShot", 1, 5)}));
}
