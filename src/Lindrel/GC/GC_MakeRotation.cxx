/*
 * Writes a rotation into the transformation reached through Target(), after reducing each form of
 * axis to a gp_Ax1.
 */
#include <GC_MakeRotation.hxx>

GC_MakeRotation::GC_MakeRotation(const gp_Lin& Line, const Standard_Real Angle)
{
  // The line's direction fixes the sense: pi/2 about +Z takes +X to +Y.
  Target().SetRotation(gp_Ax1(Line.Location(), Line.Direction()), Angle);
}

GC_MakeRotation::GC_MakeRotation(const gp_Ax1& Axis, const Standard_Real Angle)
{
  Target().SetRotation(Axis, Angle);
}

GC_MakeRotation::GC_MakeRotation(const gp_Pnt& Point, const gp_Dir& Direc, const Standard_Real Angle)
{
  Target().SetRotation(gp_Ax1(Point, Direc), Angle);
}
