// The node of a finite-element model (IGES type 134, form 0): its
// coordinates as stored in the file and the coordinate system of its
// displacements, a transformation matrix of form 10 (Cartesian), 11
// (cylindrical) or 12 (spherical), none meaning the global Cartesian
// system.  The node number is the subscript number of the directory entry.
#ifndef IGESAppli_Node_HeaderFile
#define IGESAppli_Node_HeaderFile

#include <IGESGeom_TransformationMatrix.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_Node, IGESData_IGESEntity)

class IGESAppli_Node : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_Node();

  // Stores the coordinates and the system (null allowed), type 134, form 0.
  Standard_EXPORT void Init(const gp_XYZ& theCoords, const Handle(IGESGeom_TransformationMatrix)& theSystem);

  gp_Pnt Coord() const noexcept { return gp_Pnt(myCoords); }
  // The displacement coordinate system, null for the global one.
  Standard_EXPORT Handle(IGESData_TransfEntity) System() const;
  // 0 without a system, else its form number minus 9 (1 Cartesian, 2
  // cylindrical, 3 spherical).
  Standard_EXPORT Standard_Integer SystemType() const;
  // The coordinates moved by the system (unmoved without one); the
  // transformation of the directory entry is not applied.
  Standard_EXPORT gp_Pnt TransformedNodalCoord() const;

  DEFINE_STANDARD_RTTI(IGESAppli_Node)

private:
  friend class IGESAppli_ToolNode;

  gp_XYZ                                myCoords;
  Handle(IGESGeom_TransformationMatrix) mySystem;
};

#endif
