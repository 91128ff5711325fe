/*
 * Fills and reads a circular array entity whose do/don't list may be missing. Init checks the
 * list, stores the values and sets the type, and the query methods then work from what it stored.
 * The list and the flag belong together: the list handle tells whether there is a selection at
 * all, the flag how to read it.
 */
#include <IGESDraw_CircArraySubfigure.hxx>

#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_CircArraySubfigure, IGESData_IGESEntity)

IGESDraw_CircArraySubfigure::IGESDraw_CircArraySubfigure()
    : myNbLocations(0),
      myCenter(0.0, 0.0, 0.0),
      myRadius(0.0),
      myStartAngle(0.0),
      myDeltaAngle(0.0),
      myFlag(0)
{
}

void IGESDraw_CircArraySubfigure::Init(const Handle(IGESData_IGESEntity)&      theBase,
                                       const Standard_Integer                  theNbLocations,
                                       const gp_XYZ&                           theCenter,
                                       const Standard_Real                     theRadius,
                                       const Standard_Real                     theStartAngle,
                                       const Standard_Real                     theDeltaAngle,
                                       const Standard_Integer                  theFlag,
                                       const Handle(TColStd_HArray1OfInteger)& thePositions)
{
  // ListPosition hands its index straight to the array, so the range 1 to ListCount() holds only
  // for an array that starts at 1. The test stands before the first assignment, so a throw leaves
  // no field half updated.
  if (!thePositions.IsNull() && thePositions->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDraw_CircArraySubfigure : Init");
  myBase        = theBase;
  myNbLocations = theNbLocations;
  myCenter      = theCenter;
  myRadius      = theRadius;
  myStartAngle  = theStartAngle;
  myDeltaAngle  = theDeltaAngle;
  myFlag        = theFlag;
  // Only the handle is copied: later changes the caller makes to the array elements show in this
  // entity too.
  myPositions   = thePositions;
  InitTypeAndForm(414, 0);
}

gp_Pnt IGESDraw_CircArraySubfigure::TransformedCenterPoint() const
{
  // myCenter itself stays in the entity's own coordinates; the moved point is computed anew on
  // each call.
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myCenter));
}

Standard_Integer IGESDraw_CircArraySubfigure::ListCount() const
{
  return myPositions.IsNull() ? 0 : myPositions->Length();
}

Standard_Boolean IGESDraw_CircArraySubfigure::DisplayFlag() const { return myPositions.IsNull(); }

// Every value but 0 counts alike, so a stored flag of 5 gives the same answer as 1.
Standard_Boolean IGESDraw_CircArraySubfigure::DoDontFlag() const { return myFlag != 0; }

Standard_Boolean IGESDraw_CircArraySubfigure::PositionNum(const Standard_Integer theIndex) const
{
  return IGESDraw_ToolHelpers::PositionNum(myPositions, myFlag, theIndex);
}

Standard_Integer IGESDraw_CircArraySubfigure::ListPosition(const Standard_Integer theIndex) const
{
  // Needs a list, so call it only when ListCount() is above 0.
  return myPositions->Value(theIndex);
}
