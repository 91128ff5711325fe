#include <GeomPlate_Aij.hxx>
