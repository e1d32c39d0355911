#ifndef QVKLXP_FLASH_PROPERTIES_H
#define QVKLXP_FLASH_PROPERTIES_H

#include "linkage.h"

#endif
