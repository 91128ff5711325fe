// The values that the centre line, the section and the witness line share:
// an interpretation flag, a common Z displacement and a list of 2D points
// numbered from 1 (null: no point).  Each of those entities holds one and
// answers its queries through it.
#ifndef IGESDimen_DataPoints_HeaderFile
#define IGESDimen_DataPoints_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>

class IGESDimen_DataPoints
{
public:
  // Raises Standard_DimensionMismatch with theWhat when the list is given
  // and not numbered from 1; nothing is stored then.
  void Init(const Standard_Integer            theDataType,
            const Standard_Real               theZ,
            const Handle(TColgp_HArray1OfXY)& thePoints,
            const Standard_CString            theWhat)
  {
    if (!thePoints.IsNull() && thePoints->Lower() != 1)
      throw Standard_DimensionMismatch(theWhat);
    myDataType = theDataType;
    myZ        = theZ;
    myPoints   = thePoints;
  }

  Standard_Integer DataType() const noexcept { return myDataType; }
  Standard_Real    ZDisplacement() const noexcept { return myZ; }
  Standard_Integer NbPoints() const noexcept { return myPoints.IsNull() ? 0 : myPoints->Length(); }

  // (X, Y) of point theIndex at the common depth; Standard_OutOfRange
  // outside 1 to NbPoints().
  gp_Pnt Point(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > NbPoints())
      throw Standard_OutOfRange("");
    const gp_XY& aXY = myPoints->Value(theIndex);
    return gp_Pnt(aXY.X(), aXY.Y(), myZ);
  }

  // Point(theIndex) with the whole location of theEnt applied when it has
  // a transformation.
  gp_Pnt TransformedPoint(const IGESData_IGESEntity& theEnt, const Standard_Integer theIndex) const
  {
    gp_XYZ aP = Point(theIndex).XYZ();
    if (theEnt.HasTransf())
      theEnt.Location().Transforms(aP);
    return gp_Pnt(aP);
  }

private:
  Standard_Integer           myDataType = 0;
  Standard_Real              myZ        = 0.0;
  Handle(TColgp_HArray1OfXY) myPoints;
};

#endif
