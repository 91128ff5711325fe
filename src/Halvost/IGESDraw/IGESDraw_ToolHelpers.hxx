// The steps that the Tools of the drawing and view entities repeat beyond
// those of IGESData_ToolHelpers and IGESGeom_ToolHelpers.
#ifndef IGESDraw_ToolHelpers_HeaderFile
#define IGESDraw_ToolHelpers_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_DrawingWithRotation.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESDraw_PerspectiveView.hxx>
#include <IGESDraw_View.hxx>
#include <IGESGraph_DrawingSize.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <Interface_Check.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXY.hxx>

class IGESDraw_ToolHelpers
{
public:
  // ------------------------------------------------------------------ drawings

  // The scale of a view placed on a drawing: that of a view or of a
  // perspective view, 0 for any other entity and for a null view.
  static Standard_Real ViewScale(const Handle(IGESData_ViewKindEntity)& theView)
  {
    if (const Handle(IGESDraw_View) aView = Handle(IGESDraw_View)::DownCast(theView))
      return aView->ScaleFactor();
    if (const Handle(IGESDraw_PerspectiveView) aView = Handle(IGESDraw_PerspectiveView)::DownCast(theView))
      return aView->ScaleFactor();
    return 0.0;
  }

  // The single property of class TheProperty of theEnt, null without one
  // or with several.
  template <class TheProperty>
  static Standard_Handle<TheProperty> SingleProperty(const IGESData_IGESEntity& theEnt)
  {
    if (theEnt.NbTypedProperties(TheProperty::get_type_descriptor()) != 1)
      return Standard_Handle<TheProperty>();
    return Standard_Handle<TheProperty>::DownCast(theEnt.TypedProperty(TheProperty::get_type_descriptor()));
  }

  static Standard_Boolean DrawingUnit(const IGESData_IGESEntity& theEnt, Standard_Real& theValue)
  {
    theValue                                   = 0.0;
    const Handle(IGESGraph_DrawingUnits) aUnit = SingleProperty<IGESGraph_DrawingUnits>(theEnt);
    if (aUnit.IsNull())
      return Standard_False;
    theValue = aUnit->UnitValue();
    return Standard_True;
  }

  static Standard_Boolean DrawingSize(const IGESData_IGESEntity& theEnt, Standard_Real& theX, Standard_Real& theY)
  {
    theX = theY                               = 0.0;
    const Handle(IGESGraph_DrawingSize) aSize = SingleProperty<IGESGraph_DrawingSize>(theEnt);
    if (aSize.IsNull())
      return Standard_False;
    theX = aSize->XSize();
    theY = aSize->YSize();
    return Standard_True;
  }

  // A view of a drawing counts when present and known to the model (its
  // type number not 0).
  static Standard_Boolean IsValidView(const Handle(IGESData_ViewKindEntity)& theView)
  {
    return !theView.IsNull() && theView->TypeNumber() != 0;
  }

  // The per-view lists of a drawing: views, origins and, for a drawing
  // with rotation, angles; all null for none.
  struct ViewLists
  {
    Handle(IGESDraw_HArray1OfViewKindEntity) myViews;
    Handle(TColgp_HArray1OfXY)               myOrigins;
    Handle(TColStd_HArray1OfReal)            myAngles;

    // Lists of theNb items (none for 0), origins and angles zero-filled;
    // angles only when theWithAngles.
    void Make(const Standard_Integer theNb, const Standard_Boolean theWithAngles)
    {
      if (theNb <= 0)
        return;
      myViews   = new IGESDraw_HArray1OfViewKindEntity(1, theNb);
      myOrigins = new TColgp_HArray1OfXY(1, theNb, gp_XY(0.0, 0.0));
      if (theWithAngles)
        myAngles = new TColStd_HArray1OfReal(1, theNb, 0.0);
    }
  };

  // Reads theNb view blocks: view pointer under theViewName (null
  // allowed), origin X and Y, and, when the lists hold angles, the angle.
  // A failed item keeps its starting value (null view, 0).
  static void ReadViewBlocks(IGESData_ParamReader&                  thePR,
                             const Handle(IGESData_IGESReaderData)& theIR,
                             const Standard_CString                 theViewName,
                             ViewLists&                             theLists)
  {
    const Standard_Integer aNb = IGESData_ToolHelpers::Length(theLists.myViews);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(IGESData_ViewKindEntity) aView;
      if (thePR.ReadEntity(theIR, thePR.Current(), theViewName, STANDARD_TYPE(IGESData_ViewKindEntity), aView,
                           Standard_True))
        theLists.myViews->SetValue(i, aView);
      gp_XY anOrigin(0.0, 0.0);
      if (thePR.ReadXY(thePR.CurrentList(1, 2), "array viewOrigins", anOrigin))
        theLists.myOrigins->SetValue(i, anOrigin);
      if (!theLists.myAngles.IsNull())
      {
        Standard_Real anAngle = 0.0;
        if (thePR.ReadReal(thePR.Current(), "array viewOrigins", anAngle))
          theLists.myAngles->SetValue(i, anAngle);
      }
    }
  }

  // Reads the annotation count and list of a drawing: a negative count is
  // the fail "Count of Annotation entities : Less than zero", a count
  // beyond the record is refused before anything is made; null for none.
  static Handle(IGESData_HArray1OfIGESEntity) ReadAnnotations(IGESData_ParamReader&                  thePR,
                                                              const Handle(IGESData_IGESReaderData)& theIR)
  {
    Handle(IGESData_HArray1OfIGESEntity) aList;
    Standard_Integer                     aNb = 0;
    const IGESData_ToolHelpers::CountStatus aStatus =
      IGESData_ToolHelpers::ReadCount(thePR, "Count of array of Annotation entities", aNb);
    if (aStatus == IGESData_ToolHelpers::CountNegative)
      thePR.AddFail("Count of Annotation entities : Less than zero");
    else
      IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Count of array of Annotation entities");
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Annotation Entities", aNb, aList);
    return aList;
  }

  // The lists of theDrawing's valid views with their origins (and angles
  // when theWithAngles); none when no view is valid.
  template <class TheDrawing>
  static ViewLists ValidViews(const TheDrawing& theDrawing, const Standard_Boolean theWithAngles)
  {
    Standard_Integer aNbValid = 0;
    for (Standard_Integer i = 1; i <= theDrawing.NbViews(); ++i)
      if (IsValidView(theDrawing.ViewItem(i)))
        ++aNbValid;
    ViewLists aLists;
    aLists.Make(aNbValid, theWithAngles);
    Standard_Integer aNew = 0;
    for (Standard_Integer i = 1; i <= theDrawing.NbViews(); ++i)
    {
      if (!IsValidView(theDrawing.ViewItem(i)))
        continue;
      ++aNew;
      aLists.myViews->SetValue(aNew, theDrawing.ViewItem(i));
      aLists.myOrigins->SetValue(aNew, theDrawing.ViewOrigin(i).XY());
      if (theWithAngles)
        aLists.myAngles->SetValue(aNew, angleOf(theDrawing, i));
    }
    return aLists;
  }

  // Whether every view of theDrawing is valid (true without views).
  template <class TheDrawing>
  static Standard_Boolean AllViewsValid(const TheDrawing& theDrawing)
  {
    for (Standard_Integer i = 1; i <= theDrawing.NbViews(); ++i)
      if (!IsValidView(theDrawing.ViewItem(i)))
        return Standard_False;
    return Standard_True;
  }

  // The warnings of a drawing: one for null views, one for null
  // annotations.
  template <class TheDrawing>
  static void CheckDrawing(const TheDrawing& theDrawing, const Handle(Interface_Check)& theCheck)
  {
    if (!AllViewsValid(theDrawing))
      theCheck->AddWarning("At least one View is Null", "");
    for (Standard_Integer i = 1; i <= theDrawing.NbAnnotations(); ++i)
    {
      const Handle(IGESData_IGESEntity) anEnt = theDrawing.Annotation(i);
      if (anEnt.IsNull() || anEnt->TypeNumber() == 0)
      {
        theCheck->AddWarning("At least one Annotation is Null", "");
        break;
      }
    }
  }

  // The copies of theDrawing's views, origins (and angles) and
  // annotations; no list where the source has none.
  template <class TheDrawing>
  static ViewLists CopyViews(const TheDrawing& theDrawing, const Standard_Boolean theWithAngles, Interface_CopyTool& theTC)
  {
    const Standard_Integer aNb = theDrawing.NbViews();
    ViewLists              aLists;
    aLists.Make(aNb, theWithAngles);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aLists.myViews->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_ViewKindEntity>(theDrawing.ViewItem(i), theTC));
      aLists.myOrigins->SetValue(i, theDrawing.ViewOrigin(i).XY());
      if (theWithAngles)
        aLists.myAngles->SetValue(i, angleOf(theDrawing, i));
    }
    return aLists;
  }

  template <class TheDrawing>
  static Handle(IGESData_HArray1OfIGESEntity) CopyAnnotations(const TheDrawing& theDrawing, Interface_CopyTool& theTC)
  {
    const Standard_Integer aNb = theDrawing.NbAnnotations();
    if (aNb == 0)
      return Handle(IGESData_HArray1OfIGESEntity)();
    Handle(IGESData_HArray1OfIGESEntity) aList = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theDrawing.Annotation(i), theTC));
    return aList;
  }

  // The view count, each view and origin (and angle), the annotation count
  // and each annotation.
  template <class TheDrawing>
  static void WriteDrawing(const TheDrawing& theDrawing, const Standard_Boolean theWithAngles, IGESData_IGESWriter& theIW)
  {
    theIW.Send(theDrawing.NbViews());
    for (Standard_Integer i = 1; i <= theDrawing.NbViews(); ++i)
    {
      theIW.Send(Handle(IGESData_IGESEntity)(theDrawing.ViewItem(i)));
      theIW.Send(theDrawing.ViewOrigin(i).X());
      theIW.Send(theDrawing.ViewOrigin(i).Y());
      if (theWithAngles)
        theIW.Send(angleOf(theDrawing, i));
    }
    theIW.Send(theDrawing.NbAnnotations());
    for (Standard_Integer i = 1; i <= theDrawing.NbAnnotations(); ++i)
      theIW.Send(theDrawing.Annotation(i));
  }

  template <class TheDrawing>
  static void ShareDrawing(const TheDrawing& theDrawing, Interface_EntityIterator& theIter)
  {
    for (Standard_Integer i = 1; i <= theDrawing.NbViews(); ++i)
      theIter.GetOneItem(theDrawing.ViewItem(i));
    for (Standard_Integer i = 1; i <= theDrawing.NbAnnotations(); ++i)
      theIter.GetOneItem(theDrawing.Annotation(i));
  }

  // "Annotation Entities : " and the annotations in list form.
  template <class TheDrawing>
  static void DumpAnnotations(const TheDrawing&                theDrawing,
                              const IGESData_IGESDumper&       theDumper,
                              const Handle(Message_Messenger)& theS,
                              const Standard_Integer           theLevel)
  {
    theS << "Annotation Entities : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theDrawing.NbAnnotations(),
                                         [&](const Standard_Integer i) { return theDrawing.Annotation(i); });
    theS << Message_EndLine;
  }

  // ------------------------------------------------------------------ arrays

  // Whether position theIndex is listed as theFlag says (the do/don't rule
  // of the subfigure arrays): without a list, whether theFlag is not 0; a
  // listed position, whether theFlag is not 0; an unlisted one, whether it
  // is 0.
  static Standard_Boolean PositionNum(const Handle(TColStd_HArray1OfInteger)& thePositions,
                                      const Standard_Integer                  theFlag,
                                      const Standard_Integer                  theIndex)
  {
    if (thePositions.IsNull())
      return theFlag != 0;
    for (Standard_Integer i = thePositions->Lower(); i <= thePositions->Upper(); ++i)
      if (thePositions->Value(i) == theIndex)
        return theFlag != 0;
    return theFlag == 0;
  }

  // Reads the do/don't list count, the flag and the positions: a negative
  // count is the fail "DO-DONT List Count : Less than Zero", a count beyond
  // the record is refused before anything is made; the list is null for
  // none, else zero-filled, each position stored when it reads.
  static void ReadDoDontList(IGESData_ParamReader&             thePR,
                             Standard_Integer&                 theFlag,
                             Handle(TColStd_HArray1OfInteger)& thePositions)
  {
    thePositions.Nullify();
    Standard_Integer                        aNb     = 0;
    const IGESData_ToolHelpers::CountStatus aStatus = IGESData_ToolHelpers::ReadCount(thePR, "DO-DONT List Count", aNb);
    if (aStatus == IGESData_ToolHelpers::CountNegative)
      thePR.AddFail("DO-DONT List Count : Less than Zero");
    else
      IGESData_ToolHelpers::ReportCount(thePR, aStatus, "DO-DONT List Count");
    if (aStatus != IGESData_ToolHelpers::CountRead)
      return; // the flag and the positions cannot be located
    thePR.ReadInteger(thePR.Current(), "DO-DONT Flag", theFlag);
    if (aNb == 0)
      return;
    thePositions = new TColStd_HArray1OfInteger(1, aNb, 0);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Standard_Integer aPos = 0;
      if (thePR.ReadInteger(thePR.Current(), "Number Of Position To Process", aPos))
        thePositions->SetValue(i, aPos);
    }
  }

  // The count, the flag as 1 or 0, the positions.
  template <class TheArray>
  static void WriteDoDontList(const TheArray& theArray, IGESData_IGESWriter& theIW)
  {
    theIW.Send(theArray.ListCount());
    theIW.SendBoolean(theArray.DoDontFlag());
    for (Standard_Integer i = 1; i <= theArray.ListCount(); ++i)
      theIW.Send(theArray.ListPosition(i));
  }

  // A new list 1..ListCount() with the positions; null without a list.
  template <class TheArray>
  static Handle(TColStd_HArray1OfInteger) CopyPositions(const TheArray& theArray)
  {
    if (theArray.ListCount() == 0)
      return Handle(TColStd_HArray1OfInteger)();
    Handle(TColStd_HArray1OfInteger) aList = new TColStd_HArray1OfInteger(1, theArray.ListCount());
    for (Standard_Integer i = 1; i <= theArray.ListCount(); ++i)
      aList->SetValue(i, theArray.ListPosition(i));
    return aList;
  }

  // The list block of the do/don't list.
  template <class TheArray>
  static void DumpPositions(const TheArray&                  theArray,
                            const Handle(Message_Messenger)& theS,
                            const Standard_Integer           theLevel)
  {
    IGESData_ToolHelpers::DumpList(theS, theLevel, theArray.ListCount(),
                                   [&](const Standard_Integer i) { theS << " " << theArray.ListPosition(i); });
  }

  // The directory rules of a subfigure array of type theType.
  static IGESData_DirChecker ArrayChecker(const Standard_Integer theType)
  {
    IGESData_DirChecker aDC(theType, 0);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeAny);
    aDC.LineWeight(IGESData_DefTypeValue);
    aDC.Color(IGESData_DefTypeAny);
    aDC.GraphicsIgnored(1);
    return aDC;
  }

  // ------------------------------------------------------------------ rules

  // The directory rules of a view (type 410) and of a drawing (404) of
  // form theForm: no structure, line font, weight or colour, blank and
  // hierarchy ignored, use flag 1; a drawing also subordinate status 0.
  static IGESData_DirChecker SheetChecker(const Standard_Integer theType, const Standard_Integer theForm)
  {
    IGESData_DirChecker aDC(theType, theForm);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
    aDC.Color(IGESData_DefTypeVoid);
    aDC.BlankStatusIgnored();
    aDC.UseFlagRequired(1);
    aDC.HierarchyStatusIgnored();
    if (theType == 404)
      aDC.SubordinateStatusRequired(0);
    return aDC;
  }

  // A view's matrix must be of form 0.
  static void CheckViewMatrix(const IGESData_IGESEntity& theView, const Handle(Interface_Check)& theCheck)
  {
    if (theView.HasTransf() && theView.Transf()->FormNumber() != 0)
      theCheck->AddFail("Associated Matrix has not Form Number 0", "");
  }
private:
  static Standard_Real angleOf(const IGESDraw_Drawing&, const Standard_Integer) noexcept { return 0.0; }
  static Standard_Real angleOf(const IGESDraw_DrawingWithRotation& theDrawing, const Standard_Integer theIndex)
  {
    return theDrawing.OrientationAngle(theIndex);
  }
};

#endif
