/*
 * Holds the values of a uniform rectangular grid as plain numbers, all zero until Init replaces
 * them in one call.
 */
#include <IGESGraph_UniformRectGrid.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_UniformRectGrid, IGESData_IGESEntity)

IGESGraph_UniformRectGrid::IGESGraph_UniformRectGrid()
    : myNbProps(0),
      myFinite(0),
      myLine(0),
      myWeighted(0),
      myPoint(0.0, 0.0),
      mySpacing(0.0, 0.0),
      myNbPointsX(0),
      myNbPointsY(0)
{}

void IGESGraph_UniformRectGrid::Init(const Standard_Integer theNbProps,
                                     const Standard_Integer theFinite,
                                     const Standard_Integer theLine,
                                     const Standard_Integer theWeighted,
                                     const gp_XY&           thePoint,
                                     const gp_XY&           theSpacing,
                                     const Standard_Integer theNbPointsX,
                                     const Standard_Integer theNbPointsY)
{
  // Nothing is checked or adjusted here, so a flag of 2 or a count of 7 stays visible to the code
  // that checks the entity.
  myNbProps   = theNbProps;
  myFinite    = theFinite;
  myLine      = theLine;
  myWeighted  = theWeighted;
  myPoint     = thePoint;
  mySpacing   = theSpacing;
  myNbPointsX = theNbPointsX;
  myNbPointsY = theNbPointsY;
  // The constructor does not do this, so an entity built in memory gets its type and form here.
  InitTypeAndForm(406, 22);
}
