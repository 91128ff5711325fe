/*
 * Sets the base's gp_Trsf2d, initially the identity, to a scaling.
 */
#include <gce_MakeScale2d.hxx>

gce_MakeScale2d::gce_MakeScale2d(const gp_Pnt2d& Point, const Standard_Real Scale)
{
  Target().SetScale(Point, Scale);
}
