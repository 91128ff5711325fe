/*
 * Sets the base's gp_Trsf2d from a vector, given directly or running from Point1 to Point2.
 */
#include <gce_MakeTranslation2d.hxx>

gce_MakeTranslation2d::gce_MakeTranslation2d(const gp_Vec2d& Vect)
{
  Target().SetTranslation(Vect);
}

gce_MakeTranslation2d::gce_MakeTranslation2d(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2)
{
  Target().SetTranslation(gp_Vec2d(Point1, Point2));
}
