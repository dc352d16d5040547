#include "ui/csv_export.h"
