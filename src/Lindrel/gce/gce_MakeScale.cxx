/*
 * Sets the base's gp_Trsf, initially the identity, to a scaling.
 */
#include <gce_MakeScale.hxx>

gce_MakeScale::gce_MakeScale(const gp_Pnt& Point, const Standard_Real Scale)
{
  Target().SetScale(Point, Scale);
}
