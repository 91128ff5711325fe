#include <Plate_D1.hxx>
