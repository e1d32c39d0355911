#ifndef QVKLXP_PROFILE_PROPERTIES_H
#define QVKLXP_PROFILE_PROPERTIES_H

#include "linkage.h"

#endif
