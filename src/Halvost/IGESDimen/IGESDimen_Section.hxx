// Section (type 106, forms 31 to 38, the kind of section): the hatching
// lines of a cut as 2D points at a common Z displacement.
#ifndef IGESDimen_Section_HeaderFile
#define IGESDimen_Section_HeaderFile

#include <IGESDimen_DataPoints.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_Section, IGESData_IGESEntity)

class IGESDimen_Section : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_Section();

  // Stores the values (the list shared; null for no point) and sets type
  // 106, keeping the form.  Raises Standard_DimensionMismatch for a list
  // not numbered from 1.
  Standard_EXPORT void Init(const Standard_Integer            theDataType,
                            const Standard_Real               theZDisplacement,
                            const Handle(TColgp_HArray1OfXY)& theDataPoints);

  // Form 31 to 38; any other raises Standard_OutOfRange.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  Standard_Integer Datatype() const noexcept { return myPoints.DataType(); }
  Standard_Integer NbPoints() const noexcept { return myPoints.NbPoints(); }
  Standard_Real    ZDisplacement() const noexcept { return myPoints.ZDisplacement(); }
  gp_Pnt           Point(const Standard_Integer theIndex) const { return myPoints.Point(theIndex); }
  gp_Pnt TransformedPoint(const Standard_Integer theIndex) const { return myPoints.TransformedPoint(*this, theIndex); }

  DEFINE_STANDARD_RTTI(IGESDimen_Section)

private:
  // The copy carries any form that reading accepted.
  friend class IGESDimen_ToolSection;

  IGESDimen_DataPoints myPoints;
};

#endif
