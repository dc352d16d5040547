#include "model/examples.h"
