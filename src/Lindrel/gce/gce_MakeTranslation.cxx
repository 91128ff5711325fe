/*
 * Sets the base's gp_Trsf from a vector, given directly or taken between points.
 */
#include <gce_MakeTranslation.hxx>

gce_MakeTranslation::gce_MakeTranslation(const gp_Vec& Vect)
{
  Target().SetTranslation(Vect);
}

gce_MakeTranslation::gce_MakeTranslation(const gp_Pnt& Point1, const gp_Pnt& Point2)
{
  Target().SetTranslation(gp_Vec(Point1, Point2));
}
