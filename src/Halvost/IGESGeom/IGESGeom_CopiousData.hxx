// Copious data (type 106, forms 1 to 3, 11 to 13 and 63): points held as one
// list of reals, tuple after tuple.  Data type 1: (X, Y) at the common
// height ZT; 2: (X, Y, Z); 3: (X, Y, Z, I, J, K), a point and a vector.
// Forms 1 to 3 are sets of points, 11 to 13 polylines, 63 a closed path in
// the plane.  A data type other than 1 and 2 is read and kept with tuples
// of six reals, as data type 3.
#ifndef IGESGeom_CopiousData_HeaderFile
#define IGESGeom_CopiousData_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_CopiousData, IGESData_IGESEntity)

class IGESGeom_CopiousData : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_CopiousData();

  // Stores the values (the list is shared); sets type 106 and keeps the
  // form.  Raises Standard_NullObject for a null list and
  // Standard_DimensionMismatch for a list not indexed from 1.
  Standard_EXPORT void
  Init(const Standard_Integer theDataType, const Standard_Real theZT, const Handle(TColStd_HArray1OfReal)& theAllData);

  // Form 10 + data type (a polyline) or the data type (a set of points).
  Standard_EXPORT void SetPolyline(const Standard_Boolean theFlag);
  // Form 63.
  Standard_EXPORT void SetClosedPath2D();

  Standard_Boolean IsPointSet() const noexcept { return FormNumber() < 10; }
  Standard_Boolean IsPolyline() const noexcept { return FormNumber() / 10 == 1; }
  Standard_Boolean IsClosedPath2D() const noexcept { return FormNumber() == 63; }

  Standard_Integer DataType() const noexcept { return myDataType; }
  Standard_Real    ZPlane() const noexcept { return myZT; }
  // The reals of one tuple: 2, 3 or 6 for data types 1, 2 and any other.
  Standard_EXPORT Standard_Integer TupleSize() const noexcept;
  // The whole tuples of the list, 0 without list.
  Standard_EXPORT Standard_Integer NbPoints() const;
  // Real theJ of tuple theI (neither is checked against the tuple; outside
  // the list Standard_OutOfRange).
  Standard_EXPORT Standard_Real Data(const Standard_Integer theI, const Standard_Integer theJ) const;
  // The point of tuple theI, (X, Y, ZT) for data type 1.
  Standard_EXPORT gp_Pnt Point(const Standard_Integer theI) const;
  // The vector of tuple theI for data type 3, else null.
  Standard_EXPORT gp_Vec Vector(const Standard_Integer theI) const;
  // The same moved by the entity's location (a vector by its linear part).
  Standard_EXPORT gp_Pnt TransformedPoint(const Standard_Integer theI) const;
  Standard_EXPORT gp_Vec TransformedVector(const Standard_Integer theI) const;

  DEFINE_STANDARD_RTTI(IGESGeom_CopiousData)

private:
  Standard_Integer              myDataType;
  Standard_Real                 myZT;
  Handle(TColStd_HArray1OfReal) myData;
};

#endif
