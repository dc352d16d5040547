#include "ui/equation_file.h"
