#pragma once
// The title picture's line on starting a game: the keys that start one and the ships each
// key gives (the game starts every new game with 999, whichever key starts it).
namespace assetgen {
inline constexpr const char* TitleStartHint = "ENTER OR P : START WITH 999 SHIPS";
}  // namespace assetgen
