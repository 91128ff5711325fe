/*
 * Builds plane translations, from a vector or from two points, in the base maker's transformation.
 */
#include <GCE2d_MakeTranslation.hxx>

GCE2d_MakeTranslation::GCE2d_MakeTranslation(const gp_Vec2d& Vect)
{
  Target().SetTranslation(Vect);
}

GCE2d_MakeTranslation::GCE2d_MakeTranslation(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2)
{
  Target().SetTranslation(Point1, Point2);
}
