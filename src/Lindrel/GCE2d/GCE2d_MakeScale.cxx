/*
 * Builds a plane scaling by setting it on the base maker's transformation.
 */
#include <GCE2d_MakeScale.hxx>

GCE2d_MakeScale::GCE2d_MakeScale(const gp_Pnt2d& Point, const Standard_Real Scale)
{
  Target().SetScale(Point, Scale);
}
