// Witness line (type 106, form 40): the extension lines of a dimension, 2D
// points at a common Z displacement.
#ifndef IGESDimen_WitnessLine_HeaderFile
#define IGESDimen_WitnessLine_HeaderFile

#include <IGESDimen_DataPoints.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_WitnessLine, IGESData_IGESEntity)

class IGESDimen_WitnessLine : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_WitnessLine();

  // Stores the values (the list shared; null for no point) and sets type
  // 106, form 40.  Raises Standard_DimensionMismatch for a list not
  // numbered from 1.
  Standard_EXPORT void Init(const Standard_Integer            theDataType,
                            const Standard_Real               theZDisplacement,
                            const Handle(TColgp_HArray1OfXY)& theDataPoints);

  Standard_Integer Datatype() const noexcept { return myPoints.DataType(); }
  Standard_Integer NbPoints() const noexcept { return myPoints.NbPoints(); }
  Standard_Real    ZDisplacement() const noexcept { return myPoints.ZDisplacement(); }
  gp_Pnt           Point(const Standard_Integer theIndex) const { return myPoints.Point(theIndex); }
  gp_Pnt TransformedPoint(const Standard_Integer theIndex) const { return myPoints.TransformedPoint(*this, theIndex); }

  DEFINE_STANDARD_RTTI(IGESDimen_WitnessLine)

private:
  IGESDimen_DataPoints myPoints;
};

#endif
