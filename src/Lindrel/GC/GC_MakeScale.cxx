/*
 * Writes a scaling into the transformation reached through Target(); the given point stays fixed.
 */
#include <GC_MakeScale.hxx>

GC_MakeScale::GC_MakeScale(const gp_Pnt& Point, const Standard_Real Scale)
{
  Target().SetScale(Point, Scale);
}
