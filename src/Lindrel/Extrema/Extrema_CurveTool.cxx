/*
 * Decides periodicity from the curve type first, so even a partial circular arc counts as
 * periodic.
 */
#include <Extrema_CurveTool.hxx>

Standard_Boolean Extrema_CurveTool::IsPeriodic(const Adaptor3d_Curve& C)
{
  const GeomAbs_CurveType aType = C.GetType();
  if (aType == GeomAbs_Circle || aType == GeomAbs_Ellipse)
    return Standard_True;
  return C.IsPeriodic();
}
