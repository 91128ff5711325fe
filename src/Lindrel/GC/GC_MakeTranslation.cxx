/*
 * Sets a translation, given by a vector or by two points, on the transformation reached through
 * Target().
 */
#include <GC_MakeTranslation.hxx>

GC_MakeTranslation::GC_MakeTranslation(const gp_Vec& Vect)
{
  Target().SetTranslation(Vect);
}

GC_MakeTranslation::GC_MakeTranslation(const gp_Pnt& Point1, const gp_Pnt& Point2)
{
  Target().SetTranslation(Point1, Point2);
}
