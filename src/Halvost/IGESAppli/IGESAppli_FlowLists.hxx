// The six lists of the flow and the piping flow associativities
// (IGESAppli_FlowItems), read, written, listed, copied and dumped alike by
// their Tools: flow associativities, connect points, joins, flow names, text
// display templates and continuation flow associativities, in that order.
// A list of no item is absent.
#ifndef IGESAppli_FlowLists_HeaderFile
#define IGESAppli_FlowLists_HeaderFile

#include <IGESAppli_FlowItems.hxx>
#include <IGESAppli_TextLists.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_HArray1OfConnectPoint.hxx>
#include <IGESGraph_HArray1OfTextDisplayTemplate.hxx>

class IGESAppli_FlowLists
{
public:
  enum
  {
    NbLists = 6
  };

  Handle(IGESData_HArray1OfIGESEntity)           myFlowAssocs;
  Handle(IGESDraw_HArray1OfConnectPoint)         myConnectPoints;
  Handle(IGESData_HArray1OfIGESEntity)           myJoins;
  Handle(Interface_HArray1OfHAsciiString)        myFlowNames;
  Handle(IGESGraph_HArray1OfTextDisplayTemplate) myTextDisplayTemplates;
  Handle(IGESData_HArray1OfIGESEntity)           myContFlowAssocs;

  // Reads the six counts at the current parameter, under the labels of the
  // flow records; a count that is not read, or below 1, is 0 and adds its
  // fail of theNotPositive.  A count that cannot be located or exceeds the
  // entity ends the reading of the entity after the lists (the parameters
  // that follow cannot be told apart).
  static void ReadCounts(IGESData_ParamReader&  thePR,
                         const Standard_CString theNotPositive[NbLists],
                         Standard_Integer       theCounts[NbLists])
  {
    static const Standard_CString THE_LABELS[NbLists] = {"Number of Flow Associativities",
                                                         "Number of Connect Points",
                                                         "Number of Joins",
                                                         "Number of Flow Names",
                                                         "Number of Text Displays",
                                                         "Number of Continuation Flows"};
    for (Standard_Integer i = 0; i < NbLists; ++i)
    {
      const IGESData_ToolHelpers::CountStatus aStatus =
        IGESData_ToolHelpers::ReadCount(thePR, THE_LABELS[i], theCounts[i]);
      if (aStatus == IGESData_ToolHelpers::CountTooLarge)
        IGESData_ToolHelpers::ReportCount(thePR, aStatus, THE_LABELS[i]);
      else if (theCounts[i] < 1)
        thePR.AddFail(theNotPositive[i], "");
    }
  }

  // Reads the items of the lists whose count is positive, each stored when
  // read (null references refused); theContLabel names the continuation
  // flow associativities.  A list that exceeds the entity is not read.
  void ReadItems(IGESData_ParamReader&                  thePR,
                 const Handle(IGESData_IGESReaderData)& theIR,
                 const Standard_Integer                 theCounts[NbLists],
                 const Standard_CString                 theContLabel)
  {
    if (fits(thePR, theCounts[0], "Number of Flow Associativities"))
      myFlowAssocs = readEntities(thePR, theIR, theCounts[0], "Flow Associativity");
    if (fits(thePR, theCounts[1], "Number of Connect Points"))
    {
      myConnectPoints = new IGESDraw_HArray1OfConnectPoint(1, theCounts[1]);
      for (Standard_Integer i = 1; i <= theCounts[1]; ++i)
      {
        Handle(IGESDraw_ConnectPoint) aPoint;
        if (thePR.ReadEntity(theIR, thePR.Current(), "Connect Point", STANDARD_TYPE(IGESDraw_ConnectPoint), aPoint))
          myConnectPoints->SetValue(i, aPoint);
      }
    }
    if (fits(thePR, theCounts[2], "Number of Joins"))
      myJoins = readEntities(thePR, theIR, theCounts[2], "Join");
    if (fits(thePR, theCounts[3], "Number of Flow Names"))
    {
      myFlowNames = new Interface_HArray1OfHAsciiString(1, theCounts[3]);
      for (Standard_Integer i = 1; i <= theCounts[3]; ++i)
      {
        Handle(TCollection_HAsciiString) aName;
        if (thePR.ReadText(thePR.Current(), "Flow Name", aName))
          myFlowNames->SetValue(i, aName);
      }
    }
    if (fits(thePR, theCounts[4], "Number of Text Displays"))
    {
      myTextDisplayTemplates = new IGESGraph_HArray1OfTextDisplayTemplate(1, theCounts[4]);
      for (Standard_Integer i = 1; i <= theCounts[4]; ++i)
      {
        Handle(IGESGraph_TextDisplayTemplate) aTemplate;
        if (thePR.ReadEntity(theIR, thePR.Current(), "Text Display Template",
                             STANDARD_TYPE(IGESGraph_TextDisplayTemplate), aTemplate))
          myTextDisplayTemplates->SetValue(i, aTemplate);
      }
    }
    if (fits(thePR, theCounts[5], "Number of Continuation Flows"))
      myContFlowAssocs = readEntities(thePR, theIR, theCounts[5], theContLabel);
  }

  // The lists of theEnt, entities replaced by their images in the copy and
  // names duplicated; absent lists stay absent.
  static IGESAppli_FlowLists Copy(const IGESAppli_FlowItems& theEnt, Interface_CopyTool& theTC)
  {
    IGESAppli_FlowLists aRes;
    aRes.myFlowAssocs = copyEntities<IGESData_HArray1OfIGESEntity>(
      theEnt.NbFlowAssociativities(), [&](Standard_Integer i) { return theEnt.FlowAssociativity(i); }, theTC);
    aRes.myConnectPoints = copyEntities<IGESDraw_HArray1OfConnectPoint>(
      theEnt.NbConnectPoints(), [&](Standard_Integer i) { return theEnt.ConnectPoint(i); }, theTC);
    aRes.myJoins = copyEntities<IGESData_HArray1OfIGESEntity>(
      theEnt.NbJoins(), [&](Standard_Integer i) { return theEnt.Join(i); }, theTC);
    if (theEnt.NbFlowNames() > 0)
    {
      aRes.myFlowNames = new Interface_HArray1OfHAsciiString(1, theEnt.NbFlowNames());
      for (Standard_Integer i = 1; i <= theEnt.NbFlowNames(); ++i)
        aRes.myFlowNames->SetValue(i, IGESData_ToolHelpers::CopyText(theEnt.FlowName(i)));
    }
    aRes.myTextDisplayTemplates = copyEntities<IGESGraph_HArray1OfTextDisplayTemplate>(
      theEnt.NbTextDisplayTemplates(), [&](Standard_Integer i) { return theEnt.TextDisplayTemplate(i); }, theTC);
    aRes.myContFlowAssocs = copyEntities<IGESData_HArray1OfIGESEntity>(
      theEnt.NbContFlowAssociativities(), [&](Standard_Integer i) { return theEnt.ContFlowAssociativity(i); },
      theTC);
    return aRes;
  }

  // The six counts of theEnt (0 for absent lists).
  static void SendCounts(const IGESAppli_FlowItems& theEnt, IGESData_IGESWriter& theIW)
  {
    theIW.Send(theEnt.NbFlowAssociativities());
    theIW.Send(theEnt.NbConnectPoints());
    theIW.Send(theEnt.NbJoins());
    theIW.Send(theEnt.NbFlowNames());
    theIW.Send(theEnt.NbTextDisplayTemplates());
    theIW.Send(theEnt.NbContFlowAssociativities());
  }

  // The items of the six lists in order (entities as pointers, names as
  // texts).
  static void SendItems(const IGESAppli_FlowItems& theEnt, IGESData_IGESWriter& theIW)
  {
    for (Standard_Integer i = 1; i <= theEnt.NbFlowAssociativities(); ++i)
      theIW.Send(theEnt.FlowAssociativity(i));
    for (Standard_Integer i = 1; i <= theEnt.NbConnectPoints(); ++i)
      theIW.Send(theEnt.ConnectPoint(i));
    for (Standard_Integer i = 1; i <= theEnt.NbJoins(); ++i)
      theIW.Send(theEnt.Join(i));
    for (Standard_Integer i = 1; i <= theEnt.NbFlowNames(); ++i)
      theIW.Send(theEnt.FlowName(i));
    for (Standard_Integer i = 1; i <= theEnt.NbTextDisplayTemplates(); ++i)
      theIW.Send(theEnt.TextDisplayTemplate(i));
    for (Standard_Integer i = 1; i <= theEnt.NbContFlowAssociativities(); ++i)
      theIW.Send(theEnt.ContFlowAssociativity(i));
  }

  // The entities of the lists (the names are not entities).
  static void Share(const IGESAppli_FlowItems& theEnt, Interface_EntityIterator& theIter)
  {
    for (Standard_Integer i = 1; i <= theEnt.NbFlowAssociativities(); ++i)
      theIter.GetOneItem(theEnt.FlowAssociativity(i));
    for (Standard_Integer i = 1; i <= theEnt.NbConnectPoints(); ++i)
      theIter.GetOneItem(theEnt.ConnectPoint(i));
    for (Standard_Integer i = 1; i <= theEnt.NbJoins(); ++i)
      theIter.GetOneItem(theEnt.Join(i));
    for (Standard_Integer i = 1; i <= theEnt.NbTextDisplayTemplates(); ++i)
      theIter.GetOneItem(theEnt.TextDisplayTemplate(i));
    for (Standard_Integer i = 1; i <= theEnt.NbContFlowAssociativities(); ++i)
      theIter.GetOneItem(theEnt.ContFlowAssociativity(i));
  }

  // The labelled list dumps of the six lists at theLevel, each followed by
  // theEnd (an end of line, or nothing).
  template <class TheEnd>
  static void Dump(const IGESAppli_FlowItems&       theEnt,
                   const IGESData_IGESDumper&       theDumper,
                   const Handle(Message_Messenger)& theS,
                   const Standard_Integer           theLevel,
                   TheEnd&&                         theEnd)
  {
    theS << "Flow Associativities : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt.NbFlowAssociativities(),
                                         [&](Standard_Integer i) { return theEnt.FlowAssociativity(i); });
    theEnd();
    theS << "Connect Points : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt.NbConnectPoints(),
                                         [&](Standard_Integer i) { return theEnt.ConnectPoint(i); });
    theEnd();
    theS << "Joins : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt.NbJoins(),
                                         [&](Standard_Integer i) { return theEnt.Join(i); });
    theEnd();
    theS << "Flow Names : ";
    IGESAppli_TextLists::Dump(theS, theLevel, theEnt.NbFlowNames(),
                              [&](Standard_Integer i) { return theEnt.FlowName(i); });
    theEnd();
    theS << "Text Display Templates : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt.NbTextDisplayTemplates(),
                                         [&](Standard_Integer i) { return theEnt.TextDisplayTemplate(i); });
    theEnd();
    theS << "Continuation Flow Associativities : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt.NbContFlowAssociativities(),
                                         [&](Standard_Integer i) { return theEnt.ContFlowAssociativity(i); });
    theEnd();
  }

private:
  // True when theNb items lie within the entity (theNb above 0); otherwise,
  // for a positive count, the count is reported and the reading ends.
  static Standard_Boolean
  fits(IGESData_ParamReader& thePR, const Standard_Integer theNb, const Standard_CString theName)
  {
    if (theNb < 1)
      return Standard_False;
    if (IGESData_ToolHelpers::Holds(thePR, theNb))
      return Standard_True;
    IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge, theName);
    IGESData_ToolHelpers::LosePlace(thePR);
    return Standard_False;
  }

  static Handle(IGESData_HArray1OfIGESEntity) readEntities(IGESData_ParamReader&                  thePR,
                                                           const Handle(IGESData_IGESReaderData)& theIR,
                                                           const Standard_Integer                 theNb,
                                                           const Standard_CString                 theLabel)
  {
    const Handle(IGESData_HArray1OfIGESEntity) aList = new IGESData_HArray1OfIGESEntity(1, theNb);
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      Handle(IGESData_IGESEntity) anEnt;
      if (thePR.ReadEntity(theIR, thePR.Current(), theLabel, anEnt))
        aList->SetValue(i, anEnt);
    }
    return aList;
  }

  template <class TheHArray, class TheItem>
  static Standard_Handle<TheHArray>
  copyEntities(const Standard_Integer theNb, TheItem&& theItem, Interface_CopyTool& theTC)
  {
    typedef typename TheHArray::value_type::element_type aClass;
    if (theNb < 1)
      return Standard_Handle<TheHArray>();
    const Standard_Handle<TheHArray> aList = new TheHArray(1, theNb);
    for (Standard_Integer i = 1; i <= theNb; ++i)
      aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<aClass>(theItem(i), theTC));
    return aList;
  }
};

#endif
