#include "message.h"

zug_lesbar_t message{};
