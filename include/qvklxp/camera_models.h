/* Every camera model id that the library knows. The numbers are this project's own: to work with
 * other ones, put them in here and rebuild. Nothing else depends on their values. */
#ifndef QVKLXP_CAMERA_MODELS_H
#define QVKLXP_CAMERA_MODELS_H

#include "linkage.h"

/* The model of each WBD version. TCD documents use the first and the third. */
enum QvkWbdModel QVK_U32 {
  kCameraModelWbd01 = 0x00010001,
  kCameraModelWbd02 = 0x00010002,
  kCameraModelWbd03 = 0x00010003,
  kCameraModelWbd04 = 0x00010004,
  kCameraModelWbd05 = 0x00010005,
  kCameraModelWbd06 = 0x00010006,
  kCameraModelWbd07 = 0x00010007,
  kCameraModelWbd08 = 0x00010008,
  kCameraModelWbd09 = 0x00010009,
  kCameraModelWbd10 = 0x0001000A,
  kCameraModelWbd11 = 0x0001000B,
  kCameraModelWbd12 = 0x0001000C,
  kCameraModelWbd13 = 0x0001000D,
  kCameraModelWbd14 = 0x0001000E,
  kCameraModelWbd15 = 0x0001000F
};

/* The models whose flash settings differ from the usual. */
enum QvkFlashModel QVK_U32 {
  kFlashModel01 = 0x00020001,
  kFlashModel02 = 0x00020002,
  kFlashModel03 = 0x00020003,
  kFlashModel04 = 0x00020004,
  kFlashModel05 = 0x00020005,
  kFlashModel06 = 0x00020006,
  kFlashModel07 = 0x00020007,
  kFlashModel08 = 0x00020008,
  kFlashModel09 = 0x00020009,
  kFlashModel10 = 0x0002000A,
  kFlashModel11 = 0x0002000B,
  kFlashModel12 = 0x0002000C,
  kFlashModel13 = 0x0002000D,
  kFlashModel14 = 0x0002000E,
  kFlashModel15 = 0x0002000F,
  kFlashModel16 = 0x00020010,
  kFlashModel17 = 0x00020011,
  kFlashModel18 = 0x00020012,
  kFlashModel19 = 0x00020013,
  kFlashModel20 = 0x00020014,
  kFlashModel21 = 0x00020015,
  kFlashModel22 = 0x00020016,
  kFlashModel23 = 0x00020017
};

#endif
