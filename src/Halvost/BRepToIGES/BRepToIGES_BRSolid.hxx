// Faces-mode translation of solids, compound solids and compounds: each
// becomes a group (402) of the entities of its parts, or its single part's
// entity.  A compound is flattened: its solids, then the shells outside
// solids, the faces outside shells, the wires outside faces, the edges
// outside wires and the vertices outside edges, at any depth, are members
// of its one group.  A null part is skipped with a warning on the shape.
#ifndef BRepToIGES_BRSolid_HeaderFile
#define BRepToIGES_BRSolid_HeaderFile

#include <BRepToIGES_BREntity.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>

class BRepToIGES_BRSolid : public BRepToIGES_BREntity
{
public:
  DEFINE_STANDARD_ALLOC

  BRepToIGES_BRSolid() = default;
  explicit BRepToIGES_BRSolid(const BRepToIGES_BREntity& theBR) : BRepToIGES_BREntity(theBR) {}

  // A solid, compound solid or compound; null for any other kind.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSolid(const TopoDS_Shape& theShape);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferSolid(const TopoDS_Solid& theSolid);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCompSolid(const TopoDS_CompSolid& theCompSolid);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCompound(const TopoDS_Compound& theCompound);
};

#endif
