#include <IGESDraw_RectArraySubfigure.hxx>

#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_RectArraySubfigure, IGESData_IGESEntity)

IGESDraw_RectArraySubfigure::IGESDraw_RectArraySubfigure()
    : myScale(0.0),
      myCorner(0.0, 0.0, 0.0),
      myNbColumns(0),
      myNbRows(0),
      myColumnSeparation(0.0),
      myRowSeparation(0.0),
      myRotationAngle(0.0),
      myFlag(0)
{
}

void IGESDraw_RectArraySubfigure::Init(const Handle(IGESData_IGESEntity)&      theBase,
                                       const Standard_Real                     theScale,
                                       const gp_XYZ&                           theCorner,
                                       const Standard_Integer                  theNbColumns,
                                       const Standard_Integer                  theNbRows,
                                       const Standard_Real                     theColumnSeparation,
                                       const Standard_Real                     theRowSeparation,
                                       const Standard_Real                     theRotationAngle,
                                       const Standard_Integer                  theFlag,
                                       const Handle(TColStd_HArray1OfInteger)& thePositions)
{
  if (!thePositions.IsNull() && thePositions->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDraw_RectArraySubfigure : Init");
  myBase        = theBase;
  myScale            = theScale;
  myCorner           = theCorner;
  myNbColumns        = theNbColumns;
  myNbRows           = theNbRows;
  myColumnSeparation = theColumnSeparation;
  myRowSeparation    = theRowSeparation;
  myRotationAngle    = theRotationAngle;
  myFlag        = theFlag;
  myPositions   = thePositions;
  InitTypeAndForm(412, 0);
}

gp_Pnt IGESDraw_RectArraySubfigure::TransformedLowerLeftCorner() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myCorner));
}

Standard_Integer IGESDraw_RectArraySubfigure::ListCount() const
{
  return myPositions.IsNull() ? 0 : myPositions->Length();
}

Standard_Boolean IGESDraw_RectArraySubfigure::DisplayFlag() const { return myPositions.IsNull(); }

Standard_Boolean IGESDraw_RectArraySubfigure::DoDontFlag() const { return myFlag != 0; }

Standard_Boolean IGESDraw_RectArraySubfigure::PositionNum(const Standard_Integer theIndex) const
{
  return IGESDraw_ToolHelpers::PositionNum(myPositions, myFlag, theIndex);
}

Standard_Integer IGESDraw_RectArraySubfigure::ListPosition(const Standard_Integer theIndex) const
{
  return myPositions->Value(theIndex);
}
