/*
 * Maps each subfigure entity to what it refers to, by a switch on its IGES type number, and leaves
 * the repeated descent to the exploration. An instance leads to its definition and the definition
 * to its entities, so a singular instance opens in two steps: 408 to 308, then 308 to its
 * contents. No placement is applied: the entities listed are those of the definition itself.
 */
#include <IGESSelect_SelectBypassSubfigure.hxx>

#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESDraw_CircArraySubfigure.hxx>
#include <IGESDraw_NetworkSubfigure.hxx>
#include <IGESDraw_NetworkSubfigureDef.hxx>
#include <IGESDraw_RectArraySubfigure.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectBypassSubfigure, IFSelect_SelectExplore)

IGESSelect_SelectBypassSubfigure::IGESSelect_SelectBypassSubfigure(const Standard_Integer theLevel)
    : IFSelect_SelectExplore(theLevel)
{
}

Standard_Boolean IGESSelect_SelectBypassSubfigure::Explore(const Standard_Integer,
                                                           const Handle(Standard_Transient)& theEnt,
                                                           const Interface_Graph&,
                                                           Interface_EntityIterator& theList) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  // Null and non-IGES entities stop here, since TypeNumber needs an IGES entity.
  if (anEnt.IsNull())
    return Standard_False;
  switch (anEnt->TypeNumber())
  {
    case 308:
      // The handle declared in the condition is tested for null, so a type 308 entity of another
      // class adds nothing.
      if (const Handle(IGESBasic_SubfigureDef) aDef = Handle(IGESBasic_SubfigureDef)::DownCast(anEnt))
        for (Standard_Integer i = 1; i <= aDef->NbEntities(); ++i)
          theList.AddItem(aDef->AssociatedEntity(i));
      break;
    case 408:
      if (const Handle(IGESBasic_SingularSubfigure) anInst = Handle(IGESBasic_SingularSubfigure)::DownCast(anEnt))
        theList.AddItem(anInst->Subfigure());
      break;
    case 320:
      if (const Handle(IGESDraw_NetworkSubfigureDef) aDef = Handle(IGESDraw_NetworkSubfigureDef)::DownCast(anEnt))
        for (Standard_Integer i = 1; i <= aDef->NbEntities(); ++i)
          theList.AddItem(aDef->Entity(i));
      break;
    case 420:
      if (const Handle(IGESDraw_NetworkSubfigure) anInst = Handle(IGESDraw_NetworkSubfigure)::DownCast(anEnt))
        theList.AddItem(anInst->SubfigureDefinition());
      break;
    case 412:
      if (const Handle(IGESDraw_RectArraySubfigure) anArr = Handle(IGESDraw_RectArraySubfigure)::DownCast(anEnt))
        theList.AddItem(anArr->BaseEntity());
      break;
    case 414:
      if (const Handle(IGESDraw_CircArraySubfigure) anArr = Handle(IGESDraw_CircArraySubfigure)::DownCast(anEnt))
        theList.AddItem(anArr->BaseEntity());
      break;
    default:
      break;
  }
  // Also reached with an empty list, after an unlisted type, a failed cast or a definition without
  // entities; the entity is then itself the result.
  return Standard_True;
}

TCollection_AsciiString IGESSelect_SelectBypassSubfigure::ExploreLabel() const
{
  return TCollection_AsciiString("Content of Subfigures");
}
