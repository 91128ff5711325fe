// The structures of an IGES model that the geometry selections look
// through, shared by them: each Add* appends the entities that the
// structure holds to the list, members by increasing rank, and answers
// whether the entity was such a structure.
#ifndef IGESSelect_Structure_HeaderFile
#define IGESSelect_Structure_HeaderFile

#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <Interface_EntityIterator.hxx>

class IGESSelect_Structure
{
public:
  // The entity as an IGES entity of a recognised class: null when it is not
  // an IGES entity, or when it only carries a type number.
  static Handle(IGESData_IGESEntity) Recognised(const Handle(Standard_Transient)& theEnt)
  {
    Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
    if (!anIGES.IsNull() && anIGES->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity)))
      anIGES.Nullify();
    return anIGES;
  }

  // A group (any of its four classes): its members.
  static Standard_Boolean AddGroup(const Handle(Standard_Transient)& theEnt, Interface_EntityIterator& theList)
  {
    const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(theEnt);
    if (aGroup.IsNull())
      return Standard_False;
    for (Standard_Integer i = 1; i <= aGroup->NbEntities(); ++i)
      theList.AddItem(aGroup->Entity(i));
    return Standard_True;
  }

  // A single parent: the parent, then the children.
  static Standard_Boolean AddSingleParent(const Handle(Standard_Transient)& theEnt, Interface_EntityIterator& theList)
  {
    const Handle(IGESBasic_SingleParent) aParent = Handle(IGESBasic_SingleParent)::DownCast(theEnt);
    if (aParent.IsNull())
      return Standard_False;
    theList.AddItem(aParent->SingleParent());
    for (Standard_Integer i = 1; i <= aParent->NbChildren(); ++i)
      theList.AddItem(aParent->Child(i));
    return Standard_True;
  }

  // A manifold solid: its shell, then its void shells; a shell: its faces.
  static Standard_Boolean AddSolidOrShell(const Handle(Standard_Transient)& theEnt, Interface_EntityIterator& theList)
  {
    if (const Handle(IGESSolid_ManifoldSolid) aSolid = Handle(IGESSolid_ManifoldSolid)::DownCast(theEnt))
    {
      theList.AddItem(aSolid->Shell());
      for (Standard_Integer i = 1; i <= aSolid->NbVoidShells(); ++i)
        theList.AddItem(aSolid->VoidShell(i));
      return Standard_True;
    }
    if (const Handle(IGESSolid_Shell) aShell = Handle(IGESSolid_Shell)::DownCast(theEnt))
    {
      for (Standard_Integer i = 1; i <= aShell->NbFaces(); ++i)
        theList.AddItem(aShell->Face(i));
      return Standard_True;
    }
    return Standard_False;
  }

  // The IGES curve types (100 to 105, 110, 112, 116, 126, 130).
  static Standard_Boolean IsCurveType(const Standard_Integer theType) noexcept
  {
    return (theType >= 100 && theType <= 105) || theType == 110 || theType == 112 || theType == 116 || theType == 126
        || theType == 130;
  }

  // The IGES surface types (114, 118, 120, 122, 128, 140, 190).
  static Standard_Boolean IsSurfaceType(const Standard_Integer theType) noexcept
  {
    return theType == 114 || theType == 118 || theType == 120 || theType == 122 || theType == 128 || theType == 140
        || theType == 190;
  }

  // Copious data counts as geometry for its point-set and polyline forms.
  static Standard_Boolean IsCopiousGeometry(const Handle(IGESData_IGESEntity)& theEnt) noexcept
  {
    return theEnt->FormNumber() < 20;
  }
};

#endif
