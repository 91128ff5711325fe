// Point dimension (type 220, form 0): the dimension text, a leader and the
// dimensioned geometry (expected a circular arc or a composite curve; any
// entity, or none).
#ifndef IGESDimen_PointDimension_HeaderFile
#define IGESDimen_PointDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CompositeCurve.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_PointDimension, IGESData_IGESEntity)

class IGESDimen_PointDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_PointDimension();

  // Stores every value as given; sets type 220, form 0.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESDimen_LeaderArrow)& theLeader,
                            const Handle(IGESData_IGESEntity)&   theGeom);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  const Handle(IGESDimen_LeaderArrow)& LeaderArrow() const noexcept { return myLeader; }
  const Handle(IGESData_IGESEntity)&   Geom() const noexcept { return myGeom; }

  // 0 without geometry, 1 for a geometry of type 100, 2 for type 102, 3
  // for any other.
  Standard_EXPORT Standard_Integer GeomCase() const;
  // The geometry as a circular arc, or as a composite curve (null for
  // another kind).
  Standard_EXPORT Handle(IGESGeom_CircularArc)    CircularArc() const;
  Standard_EXPORT Handle(IGESGeom_CompositeCurve) CompositeCurve() const;

  DEFINE_STANDARD_RTTI(IGESDimen_PointDimension)

private:
  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESDimen_LeaderArrow) myLeader;
  Handle(IGESData_IGESEntity)   myGeom;
};

#endif
