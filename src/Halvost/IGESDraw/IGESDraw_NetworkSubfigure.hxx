// Network subfigure instance (type 420): places a network subfigure
// definition with a translation and three scale factors, and carries its
// own type flag, reference designator (with an optional display template)
// and connect points (indexed from 1, absent when empty; an element may be
// null).
#ifndef IGESDraw_NetworkSubfigure_HeaderFile
#define IGESDraw_NetworkSubfigure_HeaderFile

#include <IGESDraw_NetworkSubfigureDef.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_NetworkSubfigure, IGESData_IGESEntity)

class IGESDraw_NetworkSubfigure : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_NetworkSubfigure();

  // Stores the values (list and references shared) and sets type 420,
  // form 0.  Standard_DimensionMismatch for connect points not indexed
  // from 1, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDraw_NetworkSubfigureDef)&   theDefinition,
                            const gp_XYZ&                                 theTranslation,
                            const gp_XYZ&                                 theScaleFactors,
                            const Standard_Integer                        theTypeFlag,
                            const Handle(TCollection_HAsciiString)&       theDesignator,
                            const Handle(IGESGraph_TextDisplayTemplate)&  theTemplate,
                            const Handle(IGESDraw_HArray1OfConnectPoint)& theConnectPoints);

  Handle(IGESDraw_NetworkSubfigureDef)  SubfigureDefinition() const { return myDefinition; }
  gp_XYZ                                Translation() const { return myTranslation; }
  // The translation moved by the entity's location, as a point.
  Standard_EXPORT gp_XYZ                TransformedTranslation() const;
  gp_XYZ                                ScaleFactors() const { return myScaleFactors; }
  Standard_Integer                      TypeFlag() const noexcept { return myTypeFlag; }
  Handle(TCollection_HAsciiString)      ReferenceDesignator() const { return myDesignator; }
  Standard_Boolean                      HasDesignatorTemplate() const { return !myTemplate.IsNull(); }
  Handle(IGESGraph_TextDisplayTemplate) DesignatorTemplate() const { return myTemplate; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer              NbConnectPoints() const;
  Standard_EXPORT Handle(IGESDraw_ConnectPoint) ConnectPoint(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_NetworkSubfigure)

private:
  friend class IGESDraw_ToolNetworkSubfigure;

  Handle(IGESDraw_NetworkSubfigureDef)   myDefinition;
  gp_XYZ                                 myTranslation;
  gp_XYZ                                 myScaleFactors;
  Standard_Integer                       myTypeFlag;
  Handle(TCollection_HAsciiString)       myDesignator;
  Handle(IGESGraph_TextDisplayTemplate)  myTemplate;
  Handle(IGESDraw_HArray1OfConnectPoint) myConnectPoints;
};

#endif
