// The player's ship: keys and mouse, movement and limits, the weapons' cadence and the
// shots they fill, the ship's draw with the death sequence and respawn invincibility, and
// the draw of the player's shots.
#include "game/player.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "game/background.h"
#include "platform/window.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/sounds.h"

namespace {

constexpr int KeyC = 'C';
constexpr int KeyV = 'V';
constexpr int KeyB = 'B';

constexpr float ShipMaxX = 480.0f;  // the ship never passes x 480, whatever the screen
constexpr int32_t Held = 3;         // GetKey's state for a key held since the last frame
constexpr int InvincibleFrames = 249;

bool IsHeld(int32_t state) { return state == Held; }

// Ship speed by facing: 177 px/s facing right, 200 px/s facing left; 0 with no facing.
float ShipSpeed() {
  if (Facing == 1) return 177.0f;
  if (Facing == 2) return 200.0f;
  return 0.0f;
}

void SetLayerDrift(float sign) {
  for (int i = 0; i < LayerTileCount; ++i) {
    SpareVScrollLayerTable[i].drift = sign * SpareVScrollLayerDrift;
    Stage5LayerTable[i].drift = sign * Stage5LayerDrift;
    Stage6LayerTable[i].drift = sign * Stage6LayerDrift;
    Stage7LayerTable[i].drift = sign * Stage7LayerDrift;
  }
}

// One cadence step of a weapon: a shot every fourth step, cycling through slots 1 to 12.
void CadenceStep(int32_t& counter, void (*fire)(int)) {
  counter += 1;
  if (counter % 4 == 0 && counter >= 4 && counter <= 48) fire(counter / 4);
  if (counter >= 48) counter = 0;
}

// Fills a free record; a record still flying keeps its slot and the table fires nothing.
// Offsets are added to the integer parts of the ship's position.
bool FillStep(PlayerShot& shot, int offsetX, int offsetY, int dx) {
  if (shot.active != 0) return false;
  shot.x = static_cast<int32_t>(PlayerX) + offsetX;
  shot.y = static_cast<int32_t>(PlayerY) + offsetY;
  shot.dx = dx;
  shot.active = 1;
  return true;
}
bool Fill(PlayerShot& shot, int offsetX, int offsetY, int dx, int dy) {
  if (!FillStep(shot, offsetX, offsetY, dx)) return false;
  shot.dy = dy;
  return true;
}
bool FillRising(PlayerShot& shot, int offsetX, int offsetY, int dy) {  // dx left as it is
  if (shot.active != 0) return false;
  shot.x = static_cast<int32_t>(PlayerX) + offsetX;
  shot.y = static_cast<int32_t>(PlayerY) + offsetY;
  shot.dy = dy;
  shot.active = 1;
  return true;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < PlayerShotSlots; }

void DrawShot(const PlayerShot& shot, int picture, int width, int height) {
  if (shot.active == 1) elDraw::Put(shot.x, shot.y, picture, 0, 0, width, height);
}

}  // namespace

void PlayerMove() {
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  PlayerKeys();
  PlayerX += PlayerVX * FrameTime;
  if (PlayerX < 0.0f) PlayerX = 0.0f;
  if (PlayerX > ShipMaxX) PlayerX = ShipMaxX;
  PlayerY += PlayerVY * FrameTime;
  if (PlayerY < static_cast<float>(screen::ShipTopLimit)) PlayerY = screen::ShipTopLimit;
  if (PlayerY > static_cast<float>(screen::ShipBottomLimit)) PlayerY = screen::ShipBottomLimit;
}

void PlayerKeys() {
  namespace key = platform::key;
  elSystem::GetKey(key::Left, PlayerKeyLeft);
  elSystem::GetKey(key::Right, PlayerKeyRight);
  elSystem::GetKey(key::Up, PlayerKeyUp);
  elSystem::GetKey(key::Down, PlayerKeyDown);
  elSystem::GetKey(KeyC, PlayerKeyC);
  elSystem::GetKey(KeyV, PlayerKeyV);
  elSystem::GetKey(KeyB, PlayerKeyB);
  elSystem::GetKey(key::Shift, PlayerKeyShift);
  elSystem::GetKey(key::Ctrl, PlayerKeyCtrl);
  if (TimeUp == 1) {
    PlayerKeyLeft = PlayerKeyRight = PlayerKeyUp = PlayerKeyDown = 0;
    PlayerKeyC = PlayerKeyV = PlayerKeyB = PlayerKeyShift = 0;
  }

  // The speed is chosen before the facing changes: a turn's first frame uses the old one.
  if (IsHeld(PlayerKeyLeft)) {
    PlayerVX = -ShipSpeed();
    SetLayerDrift(1.0f);
    Facing = 2;
  }
  if (IsHeld(PlayerKeyRight)) {
    PlayerVX = ShipSpeed();
    SetLayerDrift(-1.0f);
    Facing = 1;
  }
  if (IsHeld(PlayerKeyUp)) PlayerVY = -ShipSpeed();
  if (IsHeld(PlayerKeyDown)) PlayerVY = ShipSpeed();

  // Bomb start; the stock is the bomb sequence's business.
  if (BulletClear == 0 && BombReadyA == 1 && BombReadyB == 1) {
    if ((IsHeld(PlayerKeyV) && IsHeld(PlayerKeyC)) || elSystem::MouseLeftDouble == 1 ||
        (IsHeld(PlayerKeyCtrl) && IsHeld(PlayerKeyShift))) {
      BulletClear = 1;
      BombReadyA = 0;
      BombReadyB = 0;
      BombCounter = 0;
    }
  }

  const bool facing = Facing == 1 || Facing == 2;
  if (BombReadyA == 1 && (IsHeld(PlayerKeyShift) || elSystem::MouseLeft == 1) && facing)
    CadenceStep(MainFireCounter, MainShotFire);
  if (BombReadyB == 1 && (IsHeld(PlayerKeyCtrl) || elSystem::MouseRight == 1) && facing)
    CadenceStep(SecondFireCounter, SecondShotFire);
  if (BombReadyA == 1 && IsHeld(PlayerKeyC) && facing) CadenceStep(MainFireCounter, MainShotFire);
  if (BombReadyB == 1 && IsHeld(PlayerKeyV) && facing)
    CadenceStep(SecondFireCounter, SecondShotFire);
}

void MainShotFire(int slot) {
  if (!ValidSlot(slot)) return;
  if (FillStep(MainShotTable[slot], 48, 0, 20)) elSound::Play(ShotSound, -1);
  if (WeaponLevel1 == 1) {
    Fill(MainShotUpTable[slot], 50, 0, 20, 4);
    Fill(MainShotDownTable[slot], 50, 0, 20, 4);
  }
}

void SecondShotFire(int slot) {
  if (!ValidSlot(slot)) return;
  if (FillStep(SecondShotTable[slot], 48, 15, 20)) elSound::Play(ShotSound, -1);
  if (WeaponLevel1 == 1) {
    Fill(SecondShotUpTable[slot], 50, 10, 28, 4);
    Fill(SecondShotDownTable[slot], 50, 10, 28, 4);
  }
  if (WeaponLevel2 == 1) {
    Fill(SecondShotSteepUpTable[slot], 50, 10, 20, 8);
    Fill(SecondShotSteepDownTable[slot], 50, 10, 20, 8);
  }
}

void ThirdShotFire(int slot) {
  if (!ValidSlot(slot)) return;
  if (FillRising(ThirdShotTable[slot], -30, -38, 20)) elSound::Play(ShotSound, -1);
  if (WeaponLevel1 == 1) {
    Fill(ThirdShotLeftTable[slot], -30, -38, 6, 20);
    Fill(ThirdShotRightTable[slot], 30, -38, 6, 20);
  }
  if (WeaponLevel2 == 1) {
    Fill(ThirdShotWideLeftTable[slot], -30, -38, 10, 20);
    Fill(ThirdShotWideRightTable[slot], 30, -38, 10, 20);
  }
}

void PlayerDraw() {
  const int x = static_cast<int>(PlayerX);
  const int y = static_cast<int>(PlayerY);
  if (KeyboardControl == 1) elDraw::Put(x, y, ShipPicture, 0, 0, 80, 60);
  if (MouseControl == 1) {
    elDraw::Put(x, y, ShipPicture, 0, 0, 80, 60);
    // The ship follows the mouse one frame late; PlayerMove still clamps it.
    PlayerX = static_cast<float>(elSystem::MouseX - 40);
    PlayerY = static_cast<float>(elSystem::MouseY - 30);
  }

  if (PlayerAlive == 1 && PlayerInvincible == 1) {
    InvincibleTimer += 1;
    if (InvincibleTimer >= InvincibleFrames) {
      InvincibleTimer = 0;
      PlayerInvincible = 0;
      PlayerAlive = 1;
      PlayerBurstClear();
    }
  } else if (PlayerAlive == 0 && PlayerInvincible == 1) {
    PlayerAlive = 1;  // a hit on the invincible ship is undone
  } else if (PlayerAlive == 0) {
    PlayerBurstUpdate();
    PlayerBurstDraw();
    PlayerBurstMove();
    elSound::Play(BlastSound, -1);
    WeaponLevel1 = 0;
    WeaponLevel2 = 0;
    PickupCount = 0;
  }
}

void PlayerShotsDraw() {
  if (Facing == 1 || Facing == 2) {
    const bool left = Facing == 2;
    for (int i = 0; i < PlayerShotSlots; ++i) {
      DrawShot(MainShotUpTable[i], left ? Mylz2_1Picture : Mylz2Picture, 60, 60);
      DrawShot(MainShotDownTable[i], left ? Mylz3_1Picture : Mylz3Picture, 60, 60);
      DrawShot(MainShotTable[i], left ? Mylz1_1Picture : Mylz1Picture, 60, 60);
    }
  }
  for (int i = 0; i < PlayerShotSlots; ++i) {
    DrawShot(SecondShotSteepUpTable[i], Myshot1_3Picture, 60, 40);
    DrawShot(SecondShotSteepDownTable[i], Myshot1_4Picture, 60, 40);
    DrawShot(SecondShotUpTable[i], Myshot1_1Picture, 60, 40);
    DrawShot(SecondShotDownTable[i], Myshot1_2Picture, 60, 40);
    DrawShot(SecondShotTable[i], Myshot1Picture, 60, 30);
  }
}
