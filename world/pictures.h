#pragma once
#include <cstdint>

// The handles of the pictures the game loads at start-up: one object-table slot per file,
// named after the file ("IMAGE/TITLEC.BMP" is TitlecPicture). "IMAGE/MY.BMP" and
// "IMAGE/MYME1.BMP" both go into the ship's handle, which keeps the second. A handle whose
// load failed is 0 and draws from slot 0.

inline int32_t Zbak1bPicture = 0;  // "IMAGE/ZBAK1B.BMP"
inline int32_t Zbak2bPicture = 0;  // "IMAGE/ZBAK2B.BMP"
inline int32_t Zbak3bPicture = 0;  // "IMAGE/ZBAK3B.BMP"
inline int32_t Zbak4bPicture = 0;  // "IMAGE/ZBAK4B.BMP"
inline int32_t Zbak5bPicture = 0;  // "IMAGE/ZBAK5B.BMP"
inline int32_t Zbak6bPicture = 0;  // "IMAGE/ZBAK6B.BMP"
inline int32_t Bbak1Picture = 0;  // "IMAGE/BBAK1.BMP"
inline int32_t Gfbak1Picture = 0;  // "IMAGE/GFBAK1.BMP"
inline int32_t ShipPicture = 0;  // "IMAGE/MY.BMP", then "IMAGE/MYME1.BMP"
inline int32_t Fbom1Picture = 0;  // "IMAGE/FBOM1.BMP"
inline int32_t MymyPicture = 0;  // "IMAGE/MYMY.BMP"
inline int32_t MygoodnPicture = 0;  // "IMAGE/MYGOODN.BMP"
inline int32_t Suji09Picture = 0;  // "IMAGE/SUJI09.BMP"
inline int32_t HahenPicture = 0;  // "IMAGE/HAHEN.BMP"
inline int32_t Mylz1Picture = 0;  // "IMAGE/MYLZ1.BMP"
inline int32_t Mylz2Picture = 0;  // "IMAGE/MYLZ2.BMP"
inline int32_t Mylz3Picture = 0;  // "IMAGE/MYLZ3.BMP"
inline int32_t Mylz1_1Picture = 0;  // "IMAGE/MYLZ1_1.BMP"
inline int32_t Mylz2_1Picture = 0;  // "IMAGE/MYLZ2_1.BMP"
inline int32_t Mylz3_1Picture = 0;  // "IMAGE/MYLZ3_1.BMP"
inline int32_t Myshot1Picture = 0;  // "IMAGE/MYSHOT1.BMP"
inline int32_t Myshot1_1Picture = 0;  // "IMAGE/MYSHOT1_1.BMP"
inline int32_t Myshot1_2Picture = 0;  // "IMAGE/MYSHOT1_2.BMP"
inline int32_t Myshot1_3Picture = 0;  // "IMAGE/MYSHOT1_3.BMP"
inline int32_t Myshot1_4Picture = 0;  // "IMAGE/MYSHOT1_4.BMP"
inline int32_t PowerPicture = 0;  // "IMAGE/POWER.BMP"
inline int32_t Zak1Picture = 0;  // "IMAGE/ZAK1.BMP"
inline int32_t Zak2Picture = 0;  // "IMAGE/ZAK2.BMP"
inline int32_t Zak3Picture = 0;  // "IMAGE/ZAK3.BMP"
inline int32_t Zak4Picture = 0;  // "IMAGE/ZAK4.BMP"
inline int32_t Zak5Picture = 0;  // "IMAGE/ZAK5.BMP"
inline int32_t Zak7Picture = 0;  // "IMAGE/ZAK7.BMP"
inline int32_t Zak8Picture = 0;  // "IMAGE/ZAK8.BMP"
inline int32_t Zak9Picture = 0;  // "IMAGE/ZAK9.BMP"
inline int32_t Zak12Picture = 0;  // "IMAGE/ZAK12.BMP"
inline int32_t Zak50Picture = 0;  // "IMAGE/ZAK50.BMP"
inline int32_t Zak51Picture = 0;  // "IMAGE/ZAK51.BMP"
inline int32_t Zak52Picture = 0;  // "IMAGE/ZAK52.BMP"
inline int32_t Zak54Picture = 0;  // "IMAGE/ZAK54.BMP"
inline int32_t Zak53_1Picture = 0;  // "IMAGE/ZAK53_1.BMP"
inline int32_t Zak53_2Picture = 0;  // "IMAGE/ZAK53_2.BMP"
inline int32_t Zak53_3Picture = 0;  // "IMAGE/ZAK53_3.BMP"
inline int32_t Zak60Picture = 0;  // "IMAGE/ZAK60.BMP"
inline int32_t Val11Picture = 0;  // "IMAGE/VAL11.BMP"
inline int32_t Val12Picture = 0;  // "IMAGE/VAL12.BMP"
inline int32_t Val13Picture = 0;  // "IMAGE/VAL13.BMP"
inline int32_t Val1Picture = 0;  // "IMAGE/VAL1.BMP"
inline int32_t Val2Picture = 0;  // "IMAGE/VAL2.BMP"
inline int32_t Val3Picture = 0;  // "IMAGE/VAL3.BMP"
inline int32_t Boss1Picture = 0;  // "IMAGE/BOSS1.BMP"
inline int32_t Boss2Picture = 0;  // "IMAGE/BOSS2.BMP"
inline int32_t Boss3Picture = 0;  // "IMAGE/BOSS3.BMP"
inline int32_t Val2014Picture = 0;  // "IMAGE/VAL2014.BMP"
inline int32_t Val201Picture = 0;  // "IMAGE/VAL201.BMP"
inline int32_t Val2024Picture = 0;  // "IMAGE/VAL2024.BMP"
inline int32_t Val1624Picture = 0;  // "IMAGE/VAL1624.BMP"
inline int32_t Hlb1Picture = 0;  // "IMAGE/HLB1.BMP"
inline int32_t Hlb11Picture = 0;  // "IMAGE/HLB11.BMP"
inline int32_t Hlbt1Picture = 0;  // "IMAGE/HLBT1.BMP"
inline int32_t Blz1Picture = 0;  // "IMAGE/BLZ1.BMP"
inline int32_t Blz2Picture = 0;  // "IMAGE/BLZ2.BMP"
inline int32_t Blz3Picture = 0;  // "IMAGE/BLZ3.BMP"
inline int32_t Lz1Picture = 0;  // "IMAGE/LZ1.BMP"
inline int32_t Blzs1Picture = 0;  // "IMAGE/BLZS1.BMP"
inline int32_t Blzs2Picture = 0;  // "IMAGE/BLZS2.BMP"
inline int32_t Blzs3Picture = 0;  // "IMAGE/BLZS3.BMP"
inline int32_t Blzs1_1Picture = 0;  // "IMAGE/BLZS1_1.BMP"
inline int32_t Blzs1_2Picture = 0;  // "IMAGE/BLZS1_2.BMP"
inline int32_t Blzs1_3Picture = 0;  // "IMAGE/BLZS1_3.BMP"
inline int32_t Blzs10Picture = 0;  // "IMAGE/BLZS10.BMP"
inline int32_t Blzs11Picture = 0;  // "IMAGE/BLZS11.BMP"
inline int32_t Blzs12Picture = 0;  // "IMAGE/BLZS12.BMP"
inline int32_t Bslz2Picture = 0;  // "IMAGE/BSLZ2.BMP"
inline int32_t Bslz2_1Picture = 0;  // "IMAGE/BSLZ2_1.BMP"
inline int32_t Bslz2_2Picture = 0;  // "IMAGE/BSLZ2_2.BMP"
inline int32_t Blzs2_1Picture = 0;  // "IMAGE/BLZS2_1.BMP"
inline int32_t Blzs2_2Picture = 0;  // "IMAGE/BLZS2_2.BMP"
inline int32_t Blzs2_3Picture = 0;  // "IMAGE/BLZS2_3.BMP"
inline int32_t Blzbs2_5Picture = 0;  // "IMAGE/BLZBS2_5.BMP"
inline int32_t Blzbs2_7Picture = 0;  // "IMAGE/BLZBS2_7.BMP"
inline int32_t Blw21Picture = 0;  // "IMAGE/BLW21.BMP"
inline int32_t Blw31Picture = 0;  // "IMAGE/BLW31.BMP"
inline int32_t Back1Picture = 0;  // "IMAGE/BACK1.BMP"
inline int32_t Back2Picture = 0;  // "IMAGE/BACK2.BMP"
inline int32_t Back1uPicture = 0;  // "IMAGE/BACK1U.BMP"
inline int32_t TitlecPicture = 0;  // "IMAGE/TITLEC.BMP"
inline int32_t Cg0Picture = 0;  // "IMAGE/CG0.BMP"
inline int32_t Endcg1Picture = 0;  // "IMAGE/ENDCG1.BMP"
inline int32_t LevelPicture = 0;  // "IMAGE/LEVEL.BMP"
inline int32_t Continu1Picture = 0;  // "IMAGE/CONTINU1.BMP"

// A source rectangle of a picture, right and bottom exclusive.
struct Cell {
  int left, top, right, bottom;
};

// The picture files in load order, with the handle each fills.
struct PictureEntry {
  const char* path;
  int32_t* handle;
};
constexpr int PictureCount = 91;
extern const PictureEntry PictureList[PictureCount];

// Pictures 1 to 83 of the list, then (after the sounds) 84 to 91, each with
// elDraw::LoadObject (path, memory kind 1) into its handle.
void LoadPictures1to83();
void LoadPictures84to91();
