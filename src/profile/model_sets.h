// Which camera models get which layouts and rules. The ids themselves are in camera_models.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "profile/concat.h"
#include "qvklxp/camera_models.h"

namespace qvk {

inline constexpr std::array kClass1Models = {kProfileClass1Model01, kProfileClass1Model02};
inline constexpr std::array kClass2Models = {kProfileClass2Model01, kProfileClass2Model02};
inline constexpr std::array kClass3Models = {kProfileClass3Model01, kProfileClass3Model02,
                                             kProfileClass3Model03};
inline constexpr std::array kClass4Models = {kProfileClass4Model01, kProfileClass4Model02,
                                             kProfileClass4Model03, kProfileClass4Model04,
                                             kProfileClass4Model05};
// The sets below cut class 5 in three places.
inline constexpr std::array kClass5Models1To2 = {kProfileClass5Model01, kProfileClass5Model02};
inline constexpr std::array kClass5Models3To19 = {
    kProfileClass5Model03, kProfileClass5Model04, kProfileClass5Model05, kProfileClass5Model06,
    kProfileClass5Model07, kProfileClass5Model08, kProfileClass5Model09, kProfileClass5Model10,
    kProfileClass5Model11, kProfileClass5Model12, kProfileClass5Model13, kProfileClass5Model14,
    kProfileClass5Model15, kProfileClass5Model16, kProfileClass5Model17, kProfileClass5Model18,
    kProfileClass5Model19};
inline constexpr std::array kClass5Models20To21 = {kProfileClass5Model20, kProfileClass5Model21};
inline constexpr std::array kClass5Models22To26 = {kProfileClass5Model22, kProfileClass5Model23,
                                                   kProfileClass5Model24, kProfileClass5Model25,
                                                   kProfileClass5Model26};
inline constexpr auto kClass5Models =
    Concat(kClass5Models1To2, kClass5Models3To19, kClass5Models20To21, kClass5Models22To26);
inline constexpr std::array kClass6Models = {kProfileClass6Model01, kProfileClass6Model02,
                                             kProfileClass6Model03, kProfileClass6Model04,
                                             kProfileClass6Model05};
inline constexpr std::array kClass8Models = {kProfileClass8Model01};
inline constexpr std::array kClass9Models = {
    kProfileClass9Model01, kProfileClass9Model02, kProfileClass9Model03, kProfileClass9Model04,
    kProfileClass9Model05, kProfileClass9Model06, kProfileClass9Model07, kProfileClass9Model08,
    kProfileClass9Model09, kProfileClass9Model10, kProfileClass9Model11, kProfileClass9Model12,
    kProfileClass9Model13};
inline constexpr std::array kClass10Models = {kProfileClass10Model01, kProfileClass10Model02,
                                              kProfileClass10Model03, kProfileClass10Model04,
                                              kProfileClass10Model05};

// No empty document is made for these.
inline constexpr std::array KivRefusedModels = {
    kProfileRefusedModel01, kProfileRefusedModel02, kProfileRefusedModel03, kProfileRefusedModel04,
    kProfileRefusedModel05, kProfileRefusedModel06, kProfileRefusedModel07, kProfileRefusedModel08,
    kProfileRefusedModel09, kProfileRefusedModel10};
// Their documents get the long list of items.
inline constexpr auto KivFullItemModels = Concat(kClass1Models, kClass2Models);
inline constexpr auto TransferUnsupportedModels =
    Concat(KivRefusedModels, KivFullItemModels, kClass3Models, kClass4Models, kClass5Models1To2);
// They take the first YCbCr set, and integer arithmetic for the camera's own settings.
inline constexpr auto KivGroupAModels = Concat(TransferUnsupportedModels, kClass5Models3To19);
inline constexpr auto KivGrid4096Mode0Models = Concat(kClass4Models, kClass5Models1To2);
inline constexpr auto KivScale255Models = kClass5Models20To21;

template <size_t Count>
constexpr bool IsIn(const std::array<QvkProfileModel, Count>& models, uint32_t cameraModelId) {
  return std::find(models.begin(), models.end(), cameraModelId) != models.end();
}

inline constexpr uint32_t kClassOfOtherModels = 7;

// The class of the model's camera data block, from 1 to 10.
constexpr uint32_t CameraClass(uint32_t cameraModelId) {
  if (IsIn(kClass1Models, cameraModelId)) return 1;
  if (IsIn(kClass2Models, cameraModelId)) return 2;
  if (IsIn(kClass3Models, cameraModelId)) return 3;
  if (IsIn(kClass4Models, cameraModelId)) return 4;
  if (IsIn(kClass5Models, cameraModelId)) return 5;
  if (IsIn(kClass6Models, cameraModelId)) return 6;
  if (IsIn(kClass8Models, cameraModelId)) return 8;
  if (IsIn(kClass9Models, cameraModelId)) return 9;
  if (IsIn(kClass10Models, cameraModelId)) return 10;
  return kClassOfOtherModels;
}

constexpr bool HasNinePointGrids(uint32_t cameraClass) { return cameraClass <= 2; }

// Grids of 17 or 33 points.
constexpr bool HasLargeGrids(uint32_t cameraClass) { return cameraClass >= 8; }

}  // namespace qvk
