/*
 * Mirrors a direction about an axis, whose location plays no part.
 */
#include <gp_Dir2d.hxx>

#include <gp_Ax2d.hxx>

void gp_Dir2d::Mirror(const gp_Ax2d& theA) { Mirror(theA.Direction()); }
