// Line (type 110): the segment between two points (form 0), the
// semi-infinite line from the start point through the end point (form 1) or
// the infinite line through both (form 2), in the entity's definition space.
#ifndef IGESGeom_Line_HeaderFile
#define IGESGeom_Line_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_Line, IGESData_IGESEntity)

class IGESGeom_Line : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_Line();

  // Stores both points; sets type 110 and form 0.
  Standard_EXPORT void Init(const gp_XYZ& theStart, const gp_XYZ& theEnd);

  // The form number: 0 bounded, 1 semi-infinite, 2 infinite.
  Standard_Integer Infinite() const noexcept { return FormNumber(); }
  // Sets form theStatus when it is 0, 1 or 2; any other value changes
  // nothing.
  Standard_EXPORT void SetInfinite(const Standard_Integer theStatus);

  gp_Pnt StartPoint() const { return gp_Pnt(myStart); }
  gp_Pnt EndPoint() const { return gp_Pnt(myEnd); }
  // The points moved by the entity's location; as stored without one.
  Standard_EXPORT gp_Pnt TransformedStartPoint() const;
  Standard_EXPORT gp_Pnt TransformedEndPoint() const;

  DEFINE_STANDARD_RTTI(IGESGeom_Line)

private:
  gp_XYZ myStart;
  gp_XYZ myEnd;
};

#endif
