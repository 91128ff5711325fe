// Centre line (type 106, form 20 cross hair, form 21 through circle
// centres): 2D points at a common Z displacement.
#ifndef IGESDimen_CenterLine_HeaderFile
#define IGESDimen_CenterLine_HeaderFile

#include <IGESDimen_DataPoints.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_CenterLine, IGESData_IGESEntity)

class IGESDimen_CenterLine : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_CenterLine();

  // Stores the values (the list shared; null for no point) and sets type
  // 106, keeping the form.  Raises Standard_DimensionMismatch for a list
  // not numbered from 1.
  Standard_EXPORT void Init(const Standard_Integer            theDataType,
                            const Standard_Real               theZDisplacement,
                            const Handle(TColgp_HArray1OfXY)& theDataPoints);

  // Form 20 when theFlag, else 21.
  Standard_EXPORT void SetCrossHair(const Standard_Boolean theFlag);
  Standard_Boolean     IsCrossHair() const noexcept { return FormNumber() == 20; }

  Standard_Integer Datatype() const noexcept { return myPoints.DataType(); }
  Standard_Integer NbPoints() const noexcept { return myPoints.NbPoints(); }
  Standard_Real    ZDisplacement() const noexcept { return myPoints.ZDisplacement(); }
  gp_Pnt           Point(const Standard_Integer theIndex) const { return myPoints.Point(theIndex); }
  gp_Pnt TransformedPoint(const Standard_Integer theIndex) const { return myPoints.TransformedPoint(*this, theIndex); }

  DEFINE_STANDARD_RTTI(IGESDimen_CenterLine)

private:
  IGESDimen_DataPoints myPoints;
};

#endif
