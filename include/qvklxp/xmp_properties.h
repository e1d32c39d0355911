#ifndef QVKLXP_XMP_PROPERTIES_H
#define QVKLXP_XMP_PROPERTIES_H

#include "linkage.h"

#endif
