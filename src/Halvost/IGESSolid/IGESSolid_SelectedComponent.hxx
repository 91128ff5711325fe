// Selected component (type 182, form 0): the piece of the result of a
// Boolean tree that holds a select point.
#ifndef IGESSolid_SelectedComponent_HeaderFile
#define IGESSolid_SelectedComponent_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_BooleanTree.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SelectedComponent, IGESData_IGESEntity)

class IGESSolid_SelectedComponent : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_SelectedComponent();

  // Stores both; type 182, form 0.
  Standard_EXPORT void Init(const Handle(IGESSolid_BooleanTree)& theTree, const gp_XYZ& theSelectPoint);

  const Handle(IGESSolid_BooleanTree)& Component() const { return myTree; }
  gp_Pnt                               SelectPoint() const { return gp_Pnt(mySelectPoint); }
  // The point moved by the entity's own transformation (none: SelectPoint()).
  Standard_EXPORT gp_Pnt TransformedSelectPoint() const;

  DEFINE_STANDARD_RTTI(IGESSolid_SelectedComponent)

private:
  Handle(IGESSolid_BooleanTree) myTree;
  gp_XYZ                        mySelectPoint;
};

#endif
