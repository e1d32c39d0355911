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

/* The models that colour profiles tell apart, by the class of their camera data block. Every other
 * id is of class 7. */
enum QvkProfileModel QVK_U32 {
  /* No empty profile can be made for these. */
  kProfileRefusedModel01 = 0x00030001,
  kProfileRefusedModel02 = 0x00030002,
  kProfileRefusedModel03 = 0x00030003,
  kProfileRefusedModel04 = 0x00030004,
  kProfileRefusedModel05 = 0x00030005,
  kProfileRefusedModel06 = 0x00030006,
  kProfileRefusedModel07 = 0x00030007,
  kProfileRefusedModel08 = 0x00030008,
  kProfileRefusedModel09 = 0x00030009,
  kProfileRefusedModel10 = 0x0003000A,

  kProfileClass1Model01 = 0x00030101,
  kProfileClass1Model02 = 0x00030102,

  kProfileClass2Model01 = 0x00030201,
  kProfileClass2Model02 = 0x00030202,

  kProfileClass3Model01 = 0x00030301,
  kProfileClass3Model02 = 0x00030302,
  kProfileClass3Model03 = 0x00030303,

  kProfileClass4Model01 = 0x00030401,
  kProfileClass4Model02 = 0x00030402,
  kProfileClass4Model03 = 0x00030403,
  kProfileClass4Model04 = 0x00030404,
  kProfileClass4Model05 = 0x00030405,

  kProfileClass5Model01 = 0x00030501,
  kProfileClass5Model02 = 0x00030502,
  kProfileClass5Model03 = 0x00030503,
  kProfileClass5Model04 = 0x00030504,
  kProfileClass5Model05 = 0x00030505,
  kProfileClass5Model06 = 0x00030506,
  kProfileClass5Model07 = 0x00030507,
  kProfileClass5Model08 = 0x00030508,
  kProfileClass5Model09 = 0x00030509,
  kProfileClass5Model10 = 0x0003050A,
  kProfileClass5Model11 = 0x0003050B,
  kProfileClass5Model12 = 0x0003050C,
  kProfileClass5Model13 = 0x0003050D,
  kProfileClass5Model14 = 0x0003050E,
  kProfileClass5Model15 = 0x0003050F,
  kProfileClass5Model16 = 0x00030510,
  kProfileClass5Model17 = 0x00030511,
  kProfileClass5Model18 = 0x00030512,
  kProfileClass5Model19 = 0x00030513,
  kProfileClass5Model20 = 0x00030514,
  kProfileClass5Model21 = 0x00030515,
  kProfileClass5Model22 = 0x00030516,
  kProfileClass5Model23 = 0x00030517,
  kProfileClass5Model24 = 0x00030518,
  kProfileClass5Model25 = 0x00030519,
  kProfileClass5Model26 = 0x0003051A,

  kProfileClass6Model01 = 0x00030601,
  kProfileClass6Model02 = 0x00030602,
  kProfileClass6Model03 = 0x00030603,
  kProfileClass6Model04 = 0x00030604,
  kProfileClass6Model05 = 0x00030605,

  kProfileClass8Model01 = 0x00030801,

  kProfileClass9Model01 = 0x00030901,
  kProfileClass9Model02 = 0x00030902,
  kProfileClass9Model03 = 0x00030903,
  kProfileClass9Model04 = 0x00030904,
  kProfileClass9Model05 = 0x00030905,
  kProfileClass9Model06 = 0x00030906,
  kProfileClass9Model07 = 0x00030907,
  kProfileClass9Model08 = 0x00030908,
  kProfileClass9Model09 = 0x00030909,
  kProfileClass9Model10 = 0x0003090A,
  kProfileClass9Model11 = 0x0003090B,
  kProfileClass9Model12 = 0x0003090C,
  kProfileClass9Model13 = 0x0003090D,

  kProfileClass10Model01 = 0x00030A01,
  kProfileClass10Model02 = 0x00030A02,
  kProfileClass10Model03 = 0x00030A03,
  kProfileClass10Model04 = 0x00030A04,
  kProfileClass10Model05 = 0x00030A05,

  /* Its transfer block has 16728 bytes. */
  kCameraModelTransfer16728 = kProfileClass5Model26,
  /* Version 3 makes 17-point grids from the file tables for it. */
  kCameraModelLut17 = kProfileClass8Model01
};

#endif
